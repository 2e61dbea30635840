/*
 * Checks the wrappers that put a label, an icon, transparency or scrolling round another
 * component. The layout tests set a size and compare the space left to the wrapped slider, while
 * the others use a window with simulated mouse events, because alpha and scroll bars react to the
 * pointer.
 */
#include "support/BarePatch.h"
#include "support/Gui.h"
#include "widgets/Icons.h"
#include "widgets/controls/Slider.h"
#include "widgets/layout/Transparent.h"
#include "widgets/layout/Viewport.h"
#include "widgets/layout/WithIcon.h"
#include "widgets/layout/WithLabel.h"

#include <gtest/gtest.h>

namespace kiv
{
TEST (Decorators, LabelsAndIconsTakeTheirSideWhileVisible)
{
    test::BarePatch patch;
    WithDoubleLabel<Slider> labelled (31, Side::right, 37, patch.document, "ratio");
    labelled.child.fixedThickness = 10;
    labelled.setSize (200, 20);
    EXPECT_EQ (labelled.label.getText(), "Ratio");
    // The labels leave 200 - 31 - 37 = 132 pixels, and the fixed thickness of 10 is centred in the
    // height of 20, hence y = 5.
    EXPECT_EQ (labelled.getLocalArea (&labelled.child, labelled.child.child.getBounds()),
               juce::Rectangle (31, 5, 132, 10));

    WithIcon<Slider> iconic (icons::dice(), patch.document, "ratio");
    iconic.setSize (100, 16);
    EXPECT_EQ (iconic.child.getBounds(), juce::Rectangle (10, 0, 90, 16));

    iconic.icon.setVisible (false);
    // Hiding a child does not make JUCE lay out its parent again, so the test asks for it.
    iconic.resized();
    EXPECT_EQ (iconic.child.getBounds(), iconic.getLocalBounds());
}

TEST (Decorators, ATransparentWidgetIsSolidWhileThePointerIsOverAChild)
{
    test::BarePatch patch;
    Transparent<WithLabel<Slider>> slider (Side::left, 40, patch.document, "ratio");
    const test::Window window (slider, 200, 20);
    // JUCE keeps alpha in eight bits, so 0.7 does not come back exactly.
    EXPECT_NEAR (slider.getAlpha(), 0.7f, 0.005f);

    test::moveMouse (slider.child);
    EXPECT_FLOAT_EQ (slider.getAlpha(), 1.0f);

    test::moveMouseAway();
    EXPECT_NEAR (slider.getAlpha(), 0.7f, 0.005f);
}

TEST (Viewport, ScrollsByWheelOrToAChildAndHidesItsBarsAgain)
{
    juce::Component content, child;
    content.setSize (1000, 1000);
    content.addAndMakeVisible (child);

    ::Viewport viewport;
    // With false the viewport does not take ownership; content lives on the stack and must not be
    // deleted.
    viewport.setViewedComponent (&content, false);
    const test::Window window (viewport, 100, 100);

    child.setBounds (300, 0, 50, 50);
    viewport.scrollToMakeVisible (child);
    // The child ends at 350, so 350 - 100 = 250 is the least scrolling that shows all of it.
    EXPECT_EQ (viewport.getViewPosition(), juce::Point (250, 0));

    test::turnWheel (viewport, -0.5f);
    EXPECT_GT (viewport.getViewPositionY(), 0);
    EXPECT_TRUE (test::pumpUntil ([&] { return ! viewport.isVerticalScrollBarShown(); }));
}
} // namespace kiv
