/*
 * Places a bubble beside a target and draws its arrow towards it. attachTo stores the target and
 * its area, updateWatcher keeps a movement watcher only while the bubble is visible, and each move
 * it reports runs pointAtTarget again. That leaves pointedArea in the bubble's own coordinates,
 * where paint aims the arrow at it and hitTest lets clicks on it through.
 */
#include "widgets/controls/BubbleComponent.h"

namespace kiv
{
namespace
{
constexpr int frameMargin = 15, arrowLength = 10;
}

struct BubbleComponent::MovementWatcher final : juce::ComponentMovementWatcher
{
    explicit MovementWatcher (kiv::BubbleComponent& owner) : ComponentMovementWatcher (owner.target), bubble (owner) {}

    using ComponentMovementWatcher::componentMovedOrResized;
    using ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override { bubble.pointAtTarget(); }
    void componentPeerChanged() override {}
    void componentVisibilityChanged() override {}

    kiv::BubbleComponent& bubble;
};

BubbleComponent::BubbleComponent() = default;

BubbleComponent::~BubbleComponent() = default;

void BubbleComponent::attachTo (juce::Component* newTarget, std::optional<juce::Rectangle<int>> area)
{
    target = newTarget;
    targetArea = area;
    updateWatcher();
    pointAtTarget();
}

void BubbleComponent::visibilityChanged() { updateWatcher(); }

void BubbleComponent::updateWatcher()
{
    // A watcher is tied to the component it was made for, so a new target needs a new one.
    if (target == nullptr || ! isVisible())
        watcher.reset();
    else if (watcher == nullptr || watcher->getComponent() != target.getComponent())
        watcher = std::make_unique<MovementWatcher> (*this);
}

void BubbleComponent::pointAtTarget()
{
    auto* parent = getParentComponent();

    if (target == nullptr || parent == nullptr)
        return;

    const auto area = parent->getLocalArea (target, targetArea.value_or (target->getLocalBounds()));
    setPosition (area, frameMargin, arrowLength);
    // The empty margin may hang over the parent's edge, but the frame stays a pixel inside: the
    // leftmost x is -14, which puts the frame at 1.
    setBounds (getBounds().constrainedWithin (parent->getLocalBounds().expanded (frameMargin - 1)));
    // Taken after the final setBounds, which may have moved the bubble.
    pointedArea = area - getPosition();
    repaint();
}

juce::Rectangle<int> BubbleComponent::getContentBounds() const { return getLocalBounds().reduced (frameMargin); }

void BubbleComponent::paint (juce::Graphics& g)
{
    // Drawn here because the base class would let the arrow slide along when the bubble is pushed off an edge.
    const auto content = getContentBounds();
    // The target's centre is clamped to 10 pixels around the frame: with content from x 15 to 115,
    // a centre at 200 gives a tip at 125.
    const auto tip = content.expanded (arrowLength).getConstrainedPoint (pointedArea.getCentre());
    getLookAndFeel().drawBubble (g, *this, tip.toFloat(), content.toFloat());

    // From here paintContent draws from 0, 0 and cannot spill onto the frame.
    g.reduceClipRegion (content);
    g.setOrigin (content.getPosition());
    paintContent (g, content.getWidth(), content.getHeight());
}

bool BubbleComponent::hitTest (int x, int y)
{
    // The margin around the frame overlaps the target, which must keep its clicks.
    return (getContentBounds().contains (x, y) || ! pointedArea.contains (x, y)) && juce::Component::hitTest (x, y);
}
} // namespace kiv
