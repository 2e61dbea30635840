#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "widgets/controls/SliderSettings.h"

namespace kiv
{
/** A ring for each source that is wired to any of several parameters: a row from the left, or a column from the
    bottom. Message thread only.
*/
struct MultiControlModulationsIndicator : juce::Component, private ModulatedParameter::Listener
{
    explicit MultiControlModulationsIndicator (const juce::Array<FloatParameter*>&,
                                               Orientation = Orientation::horizontal);
    ~MultiControlModulationsIndicator() override;

    /** Each once, in the patch's order. */
    juce::Array<ModulationSource*> getSources() const;

    void paint (juce::Graphics&) override;

private:
    void modulationsChanged() override { repaint(); }

    const Orientation orientation;
    juce::Array<ModulatedParameter*> parameters;
};
} // namespace kiv
