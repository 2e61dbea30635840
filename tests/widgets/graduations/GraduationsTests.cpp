/*
 * Checks where GraduationLayout puts the ticks and numbers of an axis, and how a
 * GraduationValueIndicator moves along it. A layout is computed from the component's size, range
 * and options at the moment it is built, so the tests build a new one after each change. The
 * indicator listens to a PositionSource that reports proportions from 0 to 1, and the tests call
 * its listeners directly in place of a mouse.
 */
#include "core/text/Formatting.h"
#include "widgets/graduations/GraduationLayout.h"
#include "widgets/graduations/GraduationValueIndicator.h"

#include "support/Ink.h"

#include <gtest/gtest.h>

namespace kiv
{
TEST (Graduations, TicksFallOnAPowerOfTenAndShrinkByRank)
{
    GraduationComponent inner ({ .steps = { 10, 5 }, .minimumSpacing = 20.0f });
    inner.setSize (200, 40);
    const auto ticks = GraduationLayout (inner).ticks;
    // Nine ticks are the tenths of the axis without its ends: 200 / 10 = 20 pixels, just the
    // minimum spacing. The third stands at 3 * 20 = 60.
    ASSERT_EQ (ticks.size(), 9u);
    EXPECT_NEAR (ticks[2].getX(), 60.0f, 0.001f);
    EXPECT_FLOAT_EQ (ticks[2].getHeight(), 10.0f);
    // The fifth tick is a multiple of five steps and so stands higher than its neighbours.
    EXPECT_FLOAT_EQ (ticks[4].getHeight(), 20.0f);

    GraduationComponent whole ({ .horizontal = false,
                                 .reversed = true,
                                 .includeFirst = true,
                                 .includeLast = true,
                                 .minimumSpacing = 20.0f,
                                 .tickThickness = 1.0f });
    whole.setSize (40, 200);
    const auto withEnds = GraduationLayout (whole).ticks;
    ASSERT_EQ (withEnds.size(), 11u);
    EXPECT_NEAR (withEnds.front().getY(), 198.0f, 0.001f);
    EXPECT_NEAR (withEnds.back().getY(), 0.0f, 0.001f);
}

TEST (Graduations, FollowTheSkewAndTheVisibleSpan)
{
    GraduationComponent axis ({ .includeFirst = true, .tickThickness = 0.0f, .visibleEnd = 0.55f });
    axis.setSize (200, 40);
    axis.setNormalisableRange ({ 0.0f, 1.0f, 0.0f, 2.0f });
    // With a skew of 2 a value v lies at v squared, so the last tick, 0.5, stands at 0.25 * 200 =
    // 50.
    EXPECT_NEAR (GraduationLayout (axis).ticks.back().getX(), 50.0f, 0.001f);

    // The start is no round step. A tick below it, such as 0, would have a negative proportion,
    // whose square root under the skew of 0.5 is NaN.
    axis.setNormalisableRange ({ 0.05f, 1.0f, 0.0f, 0.5f });

    for (const auto& tick : GraduationLayout (axis).ticks)
        EXPECT_TRUE (tick.isFinite());
}

TEST (Graduations, NumbersNeverOverlapOrLeaveTheAxis)
{
    GraduationComponent axis ({ .includeFirst = true, .includeLast = true, .text = { .show = true } });
    axis.setRange ({ 1000.0f, 1300.0f });
    axis.setSize (200, 40);

    const GraduationLayout layout (axis);
    ASSERT_GT (layout.numbers.size(), 2u);
    EXPECT_LT (layout.numbers.size(), layout.ticks.size());
    EXPECT_EQ (layout.numbers.front().text, "1000");

    auto right = 0.0f;

    for (const auto& number : layout.numbers)
        EXPECT_GE (number.box.getX(), std::exchange (right, number.box.getRight()));

    EXPECT_LE (right, 200.0f);

    axis.setSize (100, 40);
    EXPECT_TRUE (GraduationLayout (axis).numbers.empty());
}

TEST (Graduations, NumbersThatShowEveryDigitShowNoMoreThanTheirStepHas)
{
    const auto time = [] (float seconds) { return formatTimeWithUnits (seconds, 0.0f); };
    const auto level = [] (float decibels) { return formatDecibels (decibels, true); };
    const std::tuple<float, float, std::function<juce::String (float)>> cases[] {
        { 0.0008f, 0.2f, time }, { 0.0f, 5.0f, time },   { -8.533f, 0.0f, time },
        { -30.0f, 6.0f, level }, { -3.0f, 0.0f, level },
    };

    for (const auto& [start, end, toText] : cases)
    {
        GraduationComponent axis (
            { .steps = { 1 }, .minimumSpacing = 40.0f, .text = { .show = true, .toText = toText } });
        axis.setSize (2000, 40);
        axis.setStartAndEnd (start, end);
        const GraduationLayout layout (axis);
        // Ensures that the loop below has something to check.
        ASSERT_GT (layout.numbers.size(), 10u) << start;

        // A stray digit is a trailing zero, as in "2.60 s".
        for (const auto& number : layout.numbers)
            EXPECT_FALSE (number.text.upToFirstOccurrenceOf (" ", false, false).matchesWildcard ("*.*0", false))
                << number.text;
    }
}

TEST (Graduations, ASenselessSpanDrawsNothing)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    GraduationComponent axis ({ .includeFirst = true, .includeLast = true });
    // The component has no size yet, which must give an empty layout as well.
    EXPECT_TRUE (GraduationLayout (axis).ticks.empty());
    axis.setSize (200, 40);

    for (const auto& [start, end] : { std::pair { 1.0f, 1.0f },
                                      { 2.0f, 1.0f },
                                      { -infinity, 0.0f },
                                      { 0.0f, std::nanf ("") },
                                      { 1.0e20f, std::nextafter (1.0e20f, infinity) } })
    {
        axis.setStartAndEnd (start, end);
        EXPECT_TRUE (GraduationLayout (axis).ticks.empty()) << start << " to " << end;
    }
}

TEST (Graduations, TheIndicatorTravelsAlongItsAxisWithTheFieldItFollows)
{
    juce::Component parent;
    // Declared outside the block below so that the sources outlive the indicator, whose destructor
    // has to remove it from their listeners.
    PositionSource field, otherField;
    GraduationComponent axis ({ .horizontal = false, .reversed = true });
    parent.addAndMakeVisible (axis);
    axis.setBounds (10, 20, 100, 200);
    axis.setRange ({ 0.0f, 40.0f });

    {
        GraduationValueIndicator indicator (axis, &field);
        // Added without being made visible, since the indicator shows and hides itself as
        // positions come and go.
        parent.addChildComponent (indicator);

        field.listeners.call (&PositionSource::Listener::positionIndicated, 0.9f, 0.25f);
        EXPECT_EQ (indicator.getText(), "10");
        // A vertical axis uses the second proportion: 0.25 * 40 = 10. Reversed, it counts from the
        // bottom, so the centre lies at 20 + 200 * 0.75 = 170.
        EXPECT_EQ (indicator.getBounds().getCentreY(), 170);

        axis.setEnd (80.0f);
        // No new position was sent, so the indicator must keep the proportion and convert it
        // again: 0.25 * 80 = 20.
        EXPECT_EQ (indicator.getText(), "20");

        indicator.follow (&otherField);
        otherField.listeners.call (&PositionSource::Listener::positionIndicated, 0.0f, 1.0f);
        // The position is the very top of the axis, and the box is kept inside instead of being
        // centred on the edge.
        EXPECT_EQ (indicator.getY(), axis.getY());

        // This source is no longer followed, so its message must not hide the indicator.
        field.listeners.call (&PositionSource::Listener::indicationCleared);
        EXPECT_TRUE (indicator.isVisible());
        otherField.listeners.call (&PositionSource::Listener::indicationCleared);
        EXPECT_FALSE (indicator.isVisible());
    }

    EXPECT_TRUE (otherField.listeners.isEmpty());
}

TEST (Graduations, TheIndicatorHidesTheNumbersItOverlapsAndStepsAsideFromControls)
{
    juce::Component parent;
    PositionSource field;
    GraduationComponent xAxis ({ .tickThickness = 0.0f, .text = { .show = true } });
    parent.addAndMakeVisible (xAxis);
    xAxis.setBounds (0, 0, 200, 40);
    xAxis.setRange ({ 1000.0f, 1300.0f });
    GraduationValueIndicator wide (xAxis, &field, [] (float) { return "a long text of the value"; });
    parent.addChildComponent (wide);

    // Pictures the axis alone, without the indicator above it. Areas in the parent's coordinates
    // fit because the axis lies at the origin, and ticks of zero thickness leave the numbers as
    // the ink to find.
    const auto inkUnder = [&] (juce::Rectangle<int> area)
    {
        const auto picture = test::takePicture (xAxis);

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (picture.getPixelAt (x, y).getAlpha() > 0)
                    return true;

        return false;
    };

    field.listeners.call (&PositionSource::Listener::positionIndicated, 1.0f, 0.5f);
    const auto box = wide.getBounds();
    EXPECT_EQ (box.getRight(), 200);
    EXPECT_FALSE (inkUnder (box));

    auto& repaints = test::RepaintCounter::attachTo (xAxis);
    field.listeners.call (&PositionSource::Listener::positionIndicated, 0.99f, 0.5f);
    EXPECT_EQ (repaints.count, 0) << "the same numbers stay hidden";

    field.listeners.call (&PositionSource::Listener::indicationCleared);
    EXPECT_GT (repaints.count, 0);
    // A component owns its cached image, so this removes it, and the next picture comes from the
    // axis' own painting.
    xAxis.setCachedComponentImage (nullptr);
    EXPECT_TRUE (inkUnder (box));

    GraduationComponent yAxis ({ .horizontal = false, .reversed = true });
    parent.addAndMakeVisible (yAxis);
    yAxis.setBounds (10, 20, 100, 200);
    yAxis.setCoveredAreas (juce::Rectangle<int> (0, 80, 100, 30));
    GraduationValueIndicator tall (yAxis, &field);
    parent.addChildComponent (tall);

    // The covered area starts at row 20 + 80 = 100 of the parent and ends at 130. Position 0.55
    // points to row 110, nearer the top, so the box ends at 100; 0.45 points to row 130, so it
    // starts there.
    for (const auto [y, above] : { std::pair { 0.55f, true }, { 0.45f, false } })
    {
        field.listeners.call (&PositionSource::Listener::positionIndicated, 0.0f, y);
        EXPECT_FALSE (tall.getBounds().intersects (juce::Rectangle<int> (10, 100, 100, 30))) << y;
        EXPECT_EQ (above ? tall.getBottom() : tall.getY(), above ? 100 : 130) << y;
    }
}
} // namespace kiv
