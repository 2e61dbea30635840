#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A speech bubble that keeps pointing at a component while it is visible, and stays inside its own parent.
    It stops following a target that is deleted. Message thread only.
*/
struct BubbleComponent : juce::BubbleComponent
{
    BubbleComponent();
    ~BubbleComponent() override;

    /** Points at an area in the target's coordinates, or at all of it. The target may be null. */
    void attachTo (juce::Component* newTarget, std::optional<juce::Rectangle<int>> area = {});

    void paint (juce::Graphics&) override;
    void paintContent (juce::Graphics&, int, int) override {}
    bool hitTest (int x, int y) override;
    void visibilityChanged() override;

protected:
    /** Inside the frame. */
    juce::Rectangle<int> getContentBounds() const;

private:
    struct MovementWatcher;

    void updateWatcher();
    void pointAtTarget();

    SafePointer<juce::Component> target;
    std::optional<juce::Rectangle<int>> targetArea;
    juce::Rectangle<int> pointedArea;
    std::unique_ptr<MovementWatcher> watcher;
};
} // namespace kiv
