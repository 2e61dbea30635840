/*
 * Renders a scope to an image and compares where the ink lies with where the samples should
 * appear. play() appends samples, publishes them with an origin and notifies the scope directly,
 * so no message loop is needed before a picture is taken. At 200 by 100 pixels the zero line lies
 * at 50, and a level of 1 reaches the top edge. Host repeats the drawing through a parent's
 * canvas, which has to give the same pixels.
 */
#include "widgets/displays/ScopeWaveformComponent.h"

#include "support/Ink.h"
#include "support/Signals.h"
#include "widgets/displays/MeasureHud.h"

#include <gtest/gtest.h>

namespace kiv
{
using namespace test;

namespace
{
struct ScopeWaveform : testing::Test
{
    static constexpr float rate = 48000.0f;

    void SetUp() override
    {
        scope.setSize (200, 100);
        scope.setVisible (true);
    }

    void play (const Samples& samples, FixedPoint origin = 0)
    {
        scopes.append (0, samples);
        scopes.publish (origin);
        scope.notifierChanged();
    }

    ScopesProcessor scopes { rate, 1, 1 << 17, 8 };
    ChannelInfos infos { 1 };
    ScopeWaveformComponent scope { scopes, infos, { .drawEdges = true } };
};

/** Draws its scope through a canvas of its own, as the parent of several scopes that overlap does. */
struct Host final : juce::Component
{
    // Setting the callback hands the drawing over: the scope then paints nothing itself. It
    // captures this host, so it has to be cleared before the scope is used without it.
    explicit Host (ScopeWaveformComponent& hosted) : scope (hosted)
    {
        addAndMakeVisible (scope);
        scope.onTracesChanged = [this]
        {
            // The canvas has to be invalidated along with the repaint, or it could show the old
            // traces.
            canvas.invalidate();
            repaint();
        };
    }

    // The canvas holds the scope at its former position, so a move makes it outdated even if the
    // traces are the same.
    void childBoundsChanged (juce::Component*) override { canvas.invalidate(); }

    void paint (juce::Graphics& g) override
    {
        canvas.paint (g, getLocalBounds(), getLocalBounds(),
                      [this] (TraceCanvas::Painter& painter)
                      {
                          painter.drawChild (scope.getPosition(), scope.getTracedArea(),
                                             [this] (TraceCanvas::Painter& inside) { scope.drawTraces (inside); });
                      });
    }

    ScopeWaveformComponent& scope;
    TraceCanvas canvas;
};
} // namespace

TEST_F (ScopeWaveform, ASineStandsAtItsLevelAndTimeInThePictureAndTheReadOut)
{
    // Anchored at a rising zero crossing, with one period across the width.
    play (generate (sine (100.0, 0.5f), 4800 + 31), 30 * fixedOne);
    scope.setDuration (0.01f);

    for (const auto scale : { 1.0f, 2.0f })
    {
        // Divided by the scale to compare in the component's own pixels. A level of 0.5 lies at 50
        // - 25 and 50 + 25.
        const auto ink = getInk (scope, 60, scale).toFloat() / scale;
        EXPECT_NEAR (ink.getY(), 25.0f, 1.0f);
        EXPECT_NEAR (ink.getBottom(), 75.0f, 1.0f);
        EXPECT_EQ (ink.getWidth(), 200.0f);
    }

    // The right edge is the crossing, so a quarter of the width from the left is the peak and
    // three quarters is the trough.
    EXPECT_GT (takePicture (scope).getPixelAt (50, 25).getAlpha(), 60);
    EXPECT_GT (takePicture (scope).getPixelAt (150, 74).getAlpha(), 60);

    MeasureHud hud (scope);
    const Window window (hud, 200, 100);
    // One pixel beside the peak, where the time is -7.45 ms; at 50 it is -7.5, right between two
    // whole numbers.
    moveMouse ({ hud, 51.0f, 5.0f });
    ASSERT_EQ (hud.getLines().size(), 2u);
    EXPECT_EQ (hud.getLines()[0].text, "x = -7 ms");
    moveMouse ({ hud, 50.0f, 5.0f });
    EXPECT_EQ (hud.getLines()[1].text, "Channel 1 = 0.5");
    EXPECT_EQ (hud.getLines()[1].mark, juce::Point (50.0f, 25.0f));

    scope.setOffset (5.0f);
    // The channel keeps its line but loses text and mark. The display follows the scope with a
    // delay, hence the wait.
    EXPECT_TRUE (pumpUntil ([&] { return hud.getLines()[1].text.isEmpty() && ! hud.getLines()[1].mark; }));

    moveMouseAway();
    EXPECT_TRUE (hud.getLines().empty());
}

TEST_F (ScopeWaveform, AClickOfOneSampleIsVisibleAtEveryZoomAndAge)
{
    for (const auto exponent : { 1.0f, 2.0f })
    {
        // The newest sample is on the left, so x grows with age.
        scope.setStyle (0, { .bandOpacity = 1.0f, .newestOnRight = false, .timeExponent = exponent });

        // The longest spans need more levels than the history has.
        for (const auto span : { 50, 200, 333, 1000, 12345, 100000 })
        {
            for (const auto fraction : { 0.0005, 0.013, 0.11, 0.37, 0.5, 0.77, 0.97 })
            {
                // At least 1, as the smallest fraction of the short spans rounds down to 0.
                const auto age = std::max (1, static_cast<int> (span * fraction));
                scope.setDuration (static_cast<float> (span) / rate);
                scopes.clear();
                // Silence first, so that the impulse is not the very first sample in the history.
                play (Samples (7));
                // The impulse is the first sample, and the others that follow make it exactly this
                // old.
                play (generate (impulse (0.8f), age + 1));

                const auto ink = getInk (scope, 30);
                // For a span of 200 and an age of 100, x is 100 with exponent 1 and 141 with
                // exponent 2.
                const auto x = 200.0 * std::pow (static_cast<double> (age) / span, 1.0 / exponent);
                SCOPED_TRACE (testing::Message() << "exponent " << exponent << ", span " << span << ", age " << age);
                EXPECT_NEAR (ink.getY(), 10, 1);
                // The ink may be wider than the sample but has to reach its place, within one
                // pixel on one side and three on the other.
                EXPECT_LE (ink.getX(), x + 1.0);
                EXPECT_GE (ink.getRight(), x - 3.0);
            }
        }
    }
}

TEST_F (ScopeWaveform, DrawsNothingForAnImpossibleWindow)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    play (generate (noise(), 48000));

    for (const auto setter : { &ScopeWaveformComponent::setDuration, &ScopeWaveformComponent::setVerticalRange })
    {
        for (const auto value : { 0.0f, -1.0f, infinity, nan })
        {
            (scope.*setter) (value);
            EXPECT_TRUE (getInk (scope).isEmpty()) << value;
        }

        (scope.*setter) (1.0f);
        EXPECT_FALSE (getInk (scope).isEmpty());
    }

    // The last two are finite but far beyond any sample index, so they also cover the conversion
    // to whole samples.
    for (const auto offset : { nan, infinity, 1.0e30f, -1.0e30f })
    {
        scope.setOffset (offset);
        EXPECT_TRUE (getInk (scope).isEmpty()) << offset;
    }

    // Reset first, so that only the width of one pixel can be the reason for the empty picture.
    scope.setOffset (0.0f);
    scope.setSize (1, 100);
    EXPECT_TRUE (getInk (scope).isEmpty());
}

TEST_F (ScopeWaveform, RepaintsOnlyWhenThePictureChanges)
{
    play (Samples (100));
    const auto& repaints = RepaintCounter::attachTo (scope);

    // Silence after silence looks the same, even though the origin moves by a third of a sample
    // each time.
    for (int block = 1; block < 10; ++block)
        play (Samples (77), block * fixedOne / 3);

    EXPECT_EQ (repaints.count, 0);

    play (generate (noise(), 1000));
    // A second notification without new samples must not add a repaint.
    scope.notifierChanged();
    EXPECT_EQ (repaints.count, 1);
}
TEST_F (ScopeWaveform, AParentThatDrawsItShowsTheSamePixelsAndNoneBeyondItsBounds)
{
    // Louder than the range, so that the band would spill over the scope's edges.
    scope.setVerticalRange (0.5f);
    play (generate (noise(), 48000));

    for (const auto scale : { 1.0f, 2.0f })
    {
        scope.setTopLeftPosition (0, 0);
        // Taken before the host exists, while the scope still draws itself.
        const auto alone = takePicture (scope, scale);
        Host host (scope);
        host.setSize (300, 200);

        // Fully inside, cut off at the top left, and cut off at the bottom right of the host.
        for (const auto position : { juce::Point (30, 20), juce::Point (-50, -30), juce::Point (150, 150) })
        {
            scope.setTopLeftPosition (position);
            const auto picture = takePicture (host, scale);
            const auto offset = (position.toFloat() * scale).roundToInt();
            auto mismatches = 0;

            for (int y = 0; y < picture.getHeight(); ++y)
            {
                for (int x = 0; x < picture.getWidth(); ++x)
                {
                    const auto inScope = juce::Point (x, y) - offset;
                    const auto expected = alone.getBounds().contains (inScope) ? alone.getPixelAt (inScope.x, inScope.y)
                                                                               : juce::Colours::transparentBlack;
                    // Counted and checked once per picture, as a check for each pixel could report
                    // thousands of failures.
                    mismatches += picture.getPixelAt (x, y) != expected;
                }
            }

            EXPECT_EQ (mismatches, 0) << "scale " << scale << ", at " << position.toString();
        }

        EXPECT_TRUE (getInk (scope).isEmpty());
        // The host ends with this round while the scope lives on, and the next round needs it to
        // draw itself again.
        scope.onTracesChanged = nullptr;
    }
}
} // namespace kiv
