/*
 * Checks a sidebar placed straight in a window, without the main editor around it: its layout, the
 * limiter button, the gain and meters of the two stages, and the dice. The rig is declared first
 * because the sidebar is built on its processor and must be destroyed before it. Clicks go to the
 * sidebar and results are read from the processor, the settings or a picture. Tests that depend on
 * the display following the processor pump messages until it has.
 */
#include "editor/sidebar/Sidebar.h"

#include "support/Gui.h"
#include "support/Rig.h"
#include "widgets/displays/LevelDisplay.h"

#include <gtest/gtest.h>

#include <set>

namespace kiv::common
{
using namespace test;

namespace
{
struct SidebarTest : testing::Test
{
    Rig rig;
    Sidebar sidebar { rig.processor };
    Window window { sidebar, 500, 700 };
};
} // namespace

TEST_F (SidebarTest, ItsWidthFollowsTheChannelsAndALowWindowKeepsEveryControl)
{
    // Each of the two stages has one meter per channel, so 16 channels make 32 displays. The width
    // stops growing at 88, and the last case shows that it shrinks again.
    for (const auto [numChannels, width] : { std::pair { 2, 62 }, { 8, 88 }, { 16, 88 }, { 1, 60 } })
    {
        rig.prepare (48000.0, numChannels, numChannels);
        EXPECT_EQ (sidebar.getWidth(), width);
        EXPECT_EQ (std::ssize (findAll<LevelDisplay> (sidebar)), 2 * numChannels);
    }

    for (int height = 270; height <= 700; height += 10)
    {
        sidebar.setSize (500, height);
        // Starts as the whole sidebar and loses the area of each child in turn, so a child fails
        // both when it sticks out and when it overlaps one placed before it.
        juce::RectangleList<int> room (sidebar.getLocalBounds());

        for (auto* child : sidebar.getChildren())
        {
            EXPECT_TRUE (child->isVisible()) << child->getName() << " at " << height;

            // Lower than this, the buttons stand out of their slots over their neighbours.
            if (height >= 390)
            {
                EXPECT_TRUE (room.containsRectangle (child->getBounds())) << child->getName() << " at " << height;
                room.subtract (child->getBounds());
            }
        }
    }

    auto& limiter = find<Button> (sidebar, "Limiter");
    auto& dice = find<Button> (sidebar, "Randomize");
    auto& morphTime = *find<Slider> (sidebar, "Morph time").getParentComponent();
    auto& randomAmount = find<Slider> (sidebar, "Random amount");

    // The buttons keep their size, centred on what is left of their slots; the sliders take the height left.
    using Bounds = juce::Rectangle<int>;
    const auto boundsAt = [&] (int height)
    {
        sidebar.setSize (500, height);
        return std::array { limiter.getBounds(), dice.getBounds(), morphTime.getBounds(), randomAmount.getBounds() };
    };

    // From 420 down to 300 the two buttons stay 25 by 25, while the morph time shrinks from 61 to
    // 9 and the random amount from 19 to nothing. At 300 the dice reaches down to 100 and the
    // limiter begins at 87, the overlap that the check above leaves out below 390.
    EXPECT_EQ (boundsAt (420), (std::array { Bounds (25, 207, 25, 25), Bounds (25, 170, 25, 25),
                                             Bounds (16, 90, 44, 61), Bounds (26, 151, 24, 19) }));
    EXPECT_EQ (boundsAt (300), (std::array { Bounds (25, 87, 25, 25), Bounds (25, 75, 25, 25), Bounds (16, 78, 44, 9),
                                             Bounds (26, 87, 24, 0) }));
}

TEST_F (SidebarTest, TheLimiterShowsItsIconOnlyWhileOn)
{
    auto& limiter = find<Button> (sidebar, "Limiter");
    const auto countColours = [&]
    {
        // A margin of 8 pixels keeps the button's edge out of the count. One colour means a plain
        // fill, and an icon with its smoothed edges adds several.
        const auto picture = takePicture (limiter);
        std::set<juce::uint32> colours;

        for (int y = 8; y < limiter.getHeight() - 8; ++y)
            for (int x = 8; x < limiter.getWidth() - 8; ++x)
                colours.insert (picture.getPixelAt (x, y).getARGB());

        return colours.size();
    };

    EXPECT_EQ (countColours(), 1u);
    click (limiter);
    ASSERT_TRUE (limiter.getToggleState());
    EXPECT_GT (countColours(), 2u);
}

TEST_F (SidebarTest, EachStageHasItsOwnGainAndMeters)
{
    // The output stage is the second of the two wrappers.
    auto& output = *findAll<ModuleEditorWrapper> (sidebar)[1];
    auto& gain = find<Slider> (output);
    click ({ gain, gain.getGeometry().getTrackPoint (0.25f) });
    EXPECT_LT (Rig::get (rig.processor.outputStage, stageIds::gain), -20.0f);

    rig.render (sine (1000.0), 2.0);
    // The meter's peak is read from the number that follows "Peak " in its tooltip.
    const auto peakOf = [] (juce::Component& stage)
    { return find<LevelDisplay> (stage).getTooltip().fromFirstOccurrenceOf ("Peak ", false, false).getFloatValue(); };

    const auto gainDb = Rig::get (rig.processor.outputStage, stageIds::gain);
    EXPECT_TRUE (pumpUntil ([&] { return std::abs (peakOf (output) - gainDb) < 0.5f; }));
    // A search through the whole sidebar finds the input stage's meter first. It still shows the
    // sine's full level, untouched by the gain turned down at the output.
    EXPECT_NEAR (peakOf (sidebar), 0.0f, 0.5f);
}

TEST_F (SidebarTest, OnlyAClickOnTheLimiterSetsItsDefault)
{
    const auto getDefault = [&] { return rig.settings.getValue (GainMeterAudioProcessor::limiterDefaultKey); };
    auto& limiter = find<Button> (sidebar, "Limiter");

    click (limiter);
    EXPECT_EQ (getDefault(), "1");

    // An undo switches the limiter off but must leave the stored default at "1".
    rig.undoManager.undo();
    ASSERT_TRUE (pumpUntil ([&] { return ! limiter.getToggleState(); }));
    EXPECT_EQ (getDefault(), "1");

    // The undo left the limiter off, so the first click stores "1" again and the second stores
    // "0".
    click (limiter);
    click (limiter);
    EXPECT_EQ (getDefault(), "0");
}

TEST_F (SidebarTest, TheDiceRandomisesThePatchAsOneUndoStep)
{
    auto& delay = rig.addUnit ("KIVTime");
    // With no morph time, the randomised and the restored values are reached by the next settle.
    Rig::set (rig.processor, { { mainIds::morphTime, 0.0f } });
    rig.settle();
    auto& dice = find<Button> (sidebar, "Randomize");
    const auto before = Rig::get (delay, "mix");

    click (dice);
    rig.settle();
    // The dice stays lit while it works, so its going out marks the end of the change.
    ASSERT_TRUE (pumpUntil ([&] { return ! dice.getToggleState(); }));
    pumpFor (std::chrono::milliseconds (100));
    EXPECT_NE (Rig::get (delay, "mix"), before);

    rig.undoManager.undo();
    rig.settle();
    EXPECT_EQ (Rig::get (delay, "mix"), before);
    // The undo must not leave the dice's own parameter pressed, or bring it back as pressed.
    EXPECT_EQ (Rig::get (rig.processor, mainIds::randomize), 0.0f);
}
} // namespace kiv::common
