#pragma once

#include "units/play/CursorArea.h"
#include "units/play/SampleOverview.h"
#include "units/play/VisibleRange.h"

namespace kiv::play
{
/** Two dashed lines that lead from the region's edges in the overview to the same edges in the cursor area.
    The three share their left edge. Message thread only.
*/
struct Joiner final : juce::Component
{
    Joiner (Document&, const SampleOverview&, const CursorArea&);

    void paint (juce::Graphics&) override;

private:
    void paintLine (juce::Graphics&, float topX, float bottomX) const;

    const SampleOverview& overview;
    const CursorArea& cursorArea;
    VisibleRange visibleRange;
    AsyncParameterListener regionListener, recordListener;
};
} // namespace kiv::play
