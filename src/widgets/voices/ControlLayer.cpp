#include "widgets/voices/ControlLayer.h"

#include "widgets/cursors/Cursors.h"

namespace kiv
{
namespace
{
bool hasDiscAt (const Cursors& field, juce::Point<int> point)
{
    // A disc is a small target, so a little of its halo counts too.
    constexpr auto slackPixels = 2.0f;

    const auto isHit = [point] (Cursor* cursor)
    {
        const auto reach = cursor->getSettings().size / 2.0f + slackPixels;
        return cursor->getThumbCentre().getDistanceFrom (point.toFloat()) <= reach
               && cursor->hitTest (point.x, point.y);
    };

    return std::ranges::any_of (field.getVisibleCursors(), isHit);
}
} // namespace

bool ControlLayer::hitTest (int x, int y)
{
    const auto* field = findParentComponentOfClass<Cursors>();
    return Component::hitTest (x, y) && ! (field != nullptr && hasDiscAt (*field, { x, y }));
}
} // namespace kiv
