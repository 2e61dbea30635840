#pragma once

#include "core/document/ParameterListener.h"
#include "units/play/PlayheadMarks.h"
#include "units/play/Processor.h"
#include "widgets/cursors/Cursors.h"
#include "widgets/displays/ScopeWaveformComponent.h"
#include "widgets/graduations/GraduationValueIndicator.h"

namespace kiv::play
{
/** What lies behind the cursors: the waveform round the region, the region's edges, and a square that runs along for
    each voice, at the height of its pitch. Message thread only.
*/
struct Visualization final : juce::Component
{
    Visualization (Processor&, std::shared_ptr<Source>, Cursors&);

    juce::Range<float> getRegionInPixels() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Voices final : PlayheadMarks
    {
        Voices (const Visualization&, Processor&, const Cursors&);
        void addMarks (std::vector<Mark>&, int index, const Playhead&) const override;

        const Visualization& owner;
        const Cursors& cursors;
        const juce::NormalisableRange<float> pitchRange;
    };

    void updateWindow();
    float timeToX (double seconds) const;

    Document& document;
    const std::shared_ptr<Source> source;
    const double duration;

    /** In seconds. */
    juce::Range<double> region, view;

    GraduationComponent timeGraduation;
    GraduationValueIndicator timeIndicator;
    ScopeWaveformComponent waveform;
    Voices voices;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::play
