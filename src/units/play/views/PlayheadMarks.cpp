/*
 * Draws the marks of the playheads that are on, and on a change repaints just the areas of marks
 * that came or went. An update rebuilds the list from the player, drops what lies outside the
 * component and compares the old and new lists both ways. Painting then draws the list as it
 * stands, without asking the player.
 */
#include "units/play/views/PlayheadMarks.h"

namespace kiv::play
{
namespace
{
constexpr int refreshRateHz = 60;
constexpr float ringThickness = 0.25f;

juce::Rectangle<int> getTouchedPixels (const PlayheadMarks::Mark& mark)
{
    // A ring's stroke is centred on its outline and so reaches half its thickness outside; the
    // integer container adds the pixels covered in part.
    return mark.bounds.expanded (ringThickness).getSmallestIntegerContainer();
}
} // namespace

Notifier::ListenerBase::Notifiers getPlayheadNotifiers (Player& player)
{
    Notifier::ListenerBase::Notifiers notifiers;

    for (auto& playhead : player.playheads)
        notifiers.insert (notifiers.end(), { &playhead.notifier, &playhead.active.notifier });

    return notifiers;
}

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

    // A mark that moved differs from its old self, so the first call clears its old place and the
    // second draws the new one.
    repaintMissing (previous, marks);
    repaintMissing (marks, previous);
}

void PlayheadMarks::repaintMissing (const std::vector<Mark>& these, const std::vector<Mark>& fromThose)
{
    for (const auto& mark : these)
        if (std::find (fromThose.begin(), fromThose.end(), mark) == fromThose.end())
            repaint (getTouchedPixels (mark));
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
