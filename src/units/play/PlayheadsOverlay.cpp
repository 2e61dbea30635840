/*
 * Turns the state of a playhead into shapes: a centred line for a sounding voice, and near the
 * bottom a dot, ringed when its cursor is selected. The base class asks for them when a playhead
 * notifies. The spread parameter and the cursor selection are listened to as well, since they
 * alter colours and rings while nothing moves.
 */
#include "units/play/PlayheadsOverlay.h"

#include "units/play/SampleOverviewContent.h"

namespace kiv::play
{
namespace
{
constexpr float dotSize = 4.0f, ringSize = 10.0f;
constexpr float dotsAboveBottom = 9.5f;

/** Where it reads, or where it will when it starts. */
std::vector<FixedPoint> getMarkedPositions (const Playhead& playhead, const Playhead::State& state)
{
    // A restart request outranks a parked position, because the next start then ignores where it
    // paused. Without either, two sounding voices give two dots, and silence gives none.
    if (playhead.isRestartRequested())
        return { state.startPosition };

    if (state.parkedPosition)
        return { *state.parkedPosition };

    std::vector<FixedPoint> positions;

    for (const auto& voice : state.voices)
        if (voice.active)
            positions.push_back (voice.lastPosition);

    return positions;
}
} // namespace

PlayheadsOverlay::PlayheadsOverlay (const SampleOverviewContent& owner, Cursors& field)
    : PlayheadMarks (owner.processor.player), content (owner), cursors (field)
{
    // The spread decides the cursors' colours.
    listenTo (content.processor.document.getParameter (ids::spread).notifier, false);
    cursors.selection.addChangeListener (this);
}

// Uses the cursors once more, so they must outlive this overlay.
PlayheadsOverlay::~PlayheadsOverlay() { cursors.selection.removeChangeListener (this); }

void PlayheadsOverlay::addMarks (std::vector<Mark>& added, int index, const Playhead& playhead) const
{
    const auto state = playhead.getState();
    const auto height = static_cast<float> (getHeight());
    auto* cursor = cursors[index];

    // The square root keeps quiet voices visible: at height 100 a gain of 1 gives 50 pixels, 0.25
    // gives 25 and 0.01 still gives 5.
    for (const auto& voice : state.voices)
        if (voice.active)
            added.push_back ({ Mark::Shape::rectangle,
                               juce::Rectangle (1.0f, 0.5f * std::sqrt (voice.lastGain) * height)
                                   .withCentre ({ content.positionToX (voice.lastPosition), height / 2.0f }),
                               getLookAndFeel().findColour (juce::Label::textColourId) });

    for (const auto position : getMarkedPositions (playhead, state))
    {
        const juce::Point centre (content.positionToX (position), height - dotsAboveBottom);
        added.push_back ({ Mark::Shape::disc, juce::Rectangle (dotSize, dotSize).withCentre (centre),
                           cursor->getSettings().colour });

        // Added after the disc, so that paint draws the ring on top of it.
        if (cursors.selection.isSelected (cursor))
            added.push_back (
                { Mark::Shape::ring, juce::Rectangle (ringSize, ringSize).withCentre (centre), juce::Colours::white });
    }
}
} // namespace kiv::play
