/*
 * Tests the frame around a unit's editor: its width limits, its corner, the veil of a bypassed
 * unit and its menu. Most tests add a unit, call openAt() for a known frame height and then work
 * the controls, checking both the frame and the unit's document. Within the type's limits, a
 * frame's width is its height times the stored aspect ratio, so at 400 pixels a ratio of 1.25
 * gives 500.
 */
#include "../MainEditorFixture.h"
#include "modulations/control/Description.h"
#include "units/gain/Description.h"
#include "units/gen/Description.h"
#include "widgets/controls/ButtonVariants.h"

namespace kiv::test
{
using namespace common;

struct UnitFrame : MainEditorFixture
{
    UnitEditorWrapper& frame() { return *unitFrames().at (0); }
    UnitProcessorWrapper& unit() { return *rig.processor.unitGraph.getUnits().at (0); }
    bool isVeiled() { return findShown<RoundedOverlay> (frame()) != nullptr; }

    /** Gives the frame this height. */
    void openAt (int height)
    {
        // A divider without a percent sign counts in pixels, and 8 of them do not go to the frame.
        divider = height + 8;
        open (1200, height + 180);
        ASSERT_EQ (frame().getHeight(), height);
    }
};

TEST_F (UnitFrame, EveryTypeStaysWithinItsLimitsAtAnyHeight)
{
    for (const auto* type : getUnitRegistry())
    {
        const std::unique_ptr<juce::Component> editor (rig.addUnit (type->identifier).createEditor());

        // The width of 1 must be raised to the type's minimum, while the height is taken as it is.
        // 350 and 351 lie on either side of the point where the snapshot area gets its 32 pixels.
        for (const auto height : { 0, 30, 350, 351, 2000 })
        {
            editor->setSize (1, height);
            EXPECT_EQ (editor->getHeight(), height);
            EXPECT_GE (editor->getWidth(), type->minimumEditorBounds.getWidth());
            EXPECT_LE (editor->getWidth(), type->maximumEditorBounds.getWidth());
            EXPECT_EQ (find<UnitSnapshotArea> (*editor).getHeight(), height > 350 ? 32 : 0);
        }
    }
}

TEST_F (UnitFrame, TheCornerSetsTheAspectRatioWithUndo)
{
    rig.addUnit (gen::ids::type);
    openAt (400);
    auto& corner = find<juce::ResizableCornerComponent> (frame());
    const auto grip = [&] { return Place (corner, 8.0f, 8.0f); };
    EXPECT_EQ (frame().getWidth(), 240);

    click (grip());
    EXPECT_EQ (lastStep(), "insert module KIVGen");

    // 240 + 260 gives 500 pixels; the upward part has no effect, since the height comes from the
    // divider.
    drag (grip(), grip().movedBy (260.0f, -70.0f));
    EXPECT_EQ (frame().getLocalBounds(), juce::Rectangle (500, 400));
    EXPECT_EQ (unit().getDocument().getProperty (unitIds::editorAspectRatio), juce::var (1.25));
    EXPECT_EQ (lastStep(), "set aspect ratio of KIV Gen");

    doubleClick (grip());
    EXPECT_EQ (frame().getWidth(), 240);
    EXPECT_EQ (lastStep(), "reset aspect ratio of KIV Gen");

    undo();
    reload();
    EXPECT_EQ (frame().getWidth(), 500);
}

TEST_F (UnitFrame, NonsenseInAPatchGivesTheDefaults)
{
    rig.addUnit (gen::ids::type);
    openAt (400);

    for (const auto* text : { "nan", "inf", "-2", "1e30", "wide", "" })
    {
        // The text goes into the saved state, so it is the load that has to turn it away.
        reload ({ { unitIds::editorAspectRatio, text }, { unitIds::snapshot, text } });
        EXPECT_EQ (frame().getWidth(), 240) << text;
        EXPECT_EQ (Rig::get (unit(), unitIds::snapshot), 0.0f) << text;
    }
}

TEST_F (UnitFrame, TheVeilShowsWhatIsHeardAndLetsClicksThrough)
{
    rig.addUnit (gain::ids::type);
    openAt (400);
    EXPECT_FALSE (isVeiled());

    click (find<BypassButton> (frame()));
    rig.settle();
    ASSERT_TRUE (pumpUntil ([&] { return isVeiled(); }));
    EXPECT_TRUE (frame().getModuleEditor()->reallyContains (juce::Point (20, 100), true));

    const std::unique_ptr<juce::Component> fresh (unit().createEditor());
    EXPECT_NE (findShown<RoundedOverlay> (*fresh), nullptr);

    // The wire changes what is heard while nobody touches the button, so the veil has to follow
    // the modulated value and not the button.
    Rig::wire (rig.addSource (control::description.identifier, { { control::ids::amp, 1.0f } }), unit(),
               unitIds::bypass);
    rig.settle();
    EXPECT_TRUE (pumpUntil ([&] { return ! isVeiled(); }));
}

TEST_F (UnitFrame, TheMenuLocksAndResetsTheUnit)
{
    rig.addUnit (gain::ids::type, { { gain::ids::trim, -6.0f } });
    auto& trim = unit().getDocument().getParameter<ModulatedParameter> (gain::ids::trim);
    Rig::wire (rig.addSource (control::description.identifier), unit(), gain::ids::trim);
    unit().getSnapshotController().writeSnapshot (0);
    // At 400 pixels this gives a width of 200, so the 120 after the reset shows that the ratio
    // goes back too.
    unit().getDocument().setProperty (unitIds::editorAspectRatio, 0.5);
    openAt (400);

    rightClick (frame().getDragger());
    ASSERT_TRUE (chooseMenuItem ("Lock"));
    EXPECT_EQ (lastStep(), "lock KIV Gain");

    rightClick (frame().getDragger());
    EXPECT_EQ (getMenuItems(), juce::StringArray ("Locked [x]", "Reset to initial state"));
    ASSERT_TRUE (chooseMenuItem ("Reset to initial state"));
    pumpPending();
    EXPECT_EQ (trim.getValue(), trim.getDefaultValue());
    EXPECT_EQ (trim.getNumLinks(), 0);
    EXPECT_EQ (frame().getWidth(), 120);
    EXPECT_TRUE (unit().getDocument().hasStoredSnapshot (0));

    // The first undo still leaves the reset as the latest step, and it takes the second to bring
    // back the value and the wire. The lock was set earlier and stays.
    undo();
    EXPECT_EQ (lastStep(), "reset to initial state");
    undo();
    EXPECT_NEAR (trim.getRealValue(), -6.0f, 0.01f);
    EXPECT_EQ (trim.getNumLinks(), 1);

    click (find<ModuleLockButton> (frame()));
    EXPECT_FALSE (unit().getDocument().isLocked());
    EXPECT_EQ (findShown<ModuleLockButton> (frame()), nullptr);
}
} // namespace kiv::test
