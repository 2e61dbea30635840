/*
 * Keeps a list of small shapes and redraws only the pixels where that list has changed. A call to
 * update has the subclass fill an emptied list through addMarks and compares it by value with the
 * list before. The differences become patches to repaint, and paint later draws from the stored
 * list without asking the playheads again.
 */
#include "units/play/PlayheadMarks.h"

#include <numeric>

namespace kiv::play
{
namespace
{
using Marks = std::vector<PlayheadMarks::Mark>;
using Patches = std::vector<juce::Rectangle<int>>;

constexpr int refreshRateHz = 60;
constexpr float ringThickness = 0.25f;

/** Drawing the images beneath through more holes than this costs more than drawing all that lies between them. */
constexpr size_t mostSeparatePatches = 10;

juce::Rectangle<int> getTouchedPixels (const PlayheadMarks::Mark& mark)
{
    // The outline of a ring is centred on its bounds, so part of it lies outside them. A line from
    // x 10 to 11 grows to 9.75 to 11.25 and so claims 9 to 12. Both update and paint use this
    // area, so what is invalidated matches what is drawn.
    return mark.bounds.expanded (ringThickness).getSmallestIntegerContainer();
}

/** Covers each of the marks that the others lack, where possible by widening a patch that it touches. */
void coverMissing (Patches& patches, const Marks& marks, const Marks& others)
{
    for (const auto& mark : marks)
    {
        if (std::find (others.begin(), others.end(), mark) != others.end())
            continue;

        const auto pixels = getTouchedPixels (mark);
        const auto touched =
            std::find_if (patches.begin(), patches.end(), [pixels] (auto patch) { return patch.intersects (pixels); });

        if (touched != patches.end())
            *touched = touched->getUnion (pixels);
        else
            patches.push_back (pixels);
    }
}
} // namespace

Notifier::ListenerBase::Notifiers getPlayheadNotifiers (Player& player)
{
    Notifier::ListenerBase::Notifiers notifiers;

    for (auto& playhead : player.playheads)
        notifiers.insert (notifiers.end(), { &playhead.notifier, &playhead.active.notifier });

    return notifiers;
}

// The base is built before the member player, so the notifiers must come from the argument.
PlayheadMarks::PlayheadMarks (Player& shownPlayer)
    : GraphicalListener (this, refreshRateHz, getPlayheadNotifiers (shownPlayer)), player (shownPlayer)
{
    setInterceptsMouseClicks (false, false);
}

void PlayheadMarks::update()
{
    const auto previous = std::exchange (marks, {});

    for (size_t index = 0; index < numPlayheads; ++index)
        if (const auto& playhead = player.playheads[index]; playhead.active.isOn())
            addMarks (marks, static_cast<int> (index), playhead);

    // Zoomed in on a long file, a mark may lie further away than an int can say.
    std::erase_if (marks,
                   [area = getLocalBounds().toFloat()] (const Mark& mark) { return ! area.intersects (mark.bounds); });

    Patches patches;
    // The first pass covers marks that have gone, the second those that have come; a moved mark
    // counts as both. A line that moves one pixel to the right from x 10 touches 9 to 12 and then
    // 10 to 13, which become one patch from 9 to 13.
    coverMissing (patches, previous, marks);
    coverMissing (patches, marks, previous);

    // The list cannot be empty past this test, so front is a valid seed for the union.
    if (patches.size() > mostSeparatePatches)
        patches = { std::accumulate (patches.begin(), patches.end(), patches.front(),
                                     [] (auto all, auto patch) { return all.getUnion (patch); }) };

    for (const auto patch : patches)
        repaint (patch);
}

void PlayheadMarks::paint (juce::Graphics& g)
{
    for (const auto& mark : marks)
    {
        if (! g.clipRegionIntersects (getTouchedPixels (mark)))
            continue;

        g.setColour (mark.colour);

        switch (mark.shape)
        {
            case Mark::Shape::rectangle:
                g.fillRect (mark.bounds);
                break;
            case Mark::Shape::disc:
                g.fillEllipse (mark.bounds);
                break;
            case Mark::Shape::ring:
                g.drawEllipse (mark.bounds, ringThickness);
                break;
        }
    }
}
} // namespace kiv::play
