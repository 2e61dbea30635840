#pragma once

#include "units/play/PlayheadMarks.h"
#include "widgets/cursors/Cursors.h"

namespace kiv::play
{
struct SampleOverviewContent;

/** In the overview: a line for each voice, as tall as it is loud, and under it a dot in the colour of its playhead's
    cursor. Message thread only.
*/
struct PlayheadsOverlay final : PlayheadMarks, private juce::ChangeListener
{
    PlayheadsOverlay (const SampleOverviewContent&, Cursors&);
    ~PlayheadsOverlay() override;

private:
    void addMarks (std::vector<Mark>&, int index, const Playhead&) const override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { update(); }

    const SampleOverviewContent& content;
    Cursors& cursors;
};
} // namespace kiv::play
