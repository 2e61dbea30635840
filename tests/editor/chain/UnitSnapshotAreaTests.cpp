/*
 * Drives the snapshot strip of one unit inside a real main editor and checks the result in
 * parameter values, in the name of the last undo step and in drawn pixels. The fixture adds the
 * unit before it opens the editor. Slots are looked up again at each use instead of being kept,
 * because opening the editor a second time may leave an earlier button behind.
 */
#include "../MainEditorFixture.h"
#include "modulations/control/Description.h"
#include "units/gen/Description.h"

namespace kiv::test
{
using namespace common;

struct SnapshotStrip : MainEditorFixture
{
    SnapshotStrip()
    {
        // The recall test reads the parameter after a single settle, so the morph time is zero
        // before a snapshot is loaded.
        Rig::set (rig.processor, mainIds::morphTime, 0.0f);
        open();
    }

    UnitSnapshotArea& strip() { return find<UnitSnapshotArea> (*shell); }
    Button& slot (int number) { return find<Button> (strip(), juce::String (number)); }

    // Members are initialised before the constructor's body runs, so the unit is already in the
    // rig when open() is called.
    UnitProcessorWrapper& unit = rig.addUnit (gen::ids::type);
    UnitSnapshotController& controller = unit.getSnapshotController();
};

TEST_F (SnapshotStrip, ClicksStoreRecallAndClear)
{
    Rig::set (unit, gen::ids::mix, 0.3f);
    click (slot (3), ctrl);
    EXPECT_EQ (lastStep(), "write Snapshot 3");
    EXPECT_TRUE (slot (3).getToggleState());
    rig.settle();

    // Moves the value away from the stored 0.3; without this the check after the recall would pass
    // even if nothing were loaded.
    Rig::set (unit, gen::ids::mix, 0.8f);
    click (slot (3));
    rig.settle();
    EXPECT_NEAR (Rig::get (unit, gen::ids::mix), 0.3f, 0.001f);

    click (slot (3), ctrl | shift);
    EXPECT_FALSE (slot (3).getToggleState());
    // The snapshot parameter holds the slot's number counted from one, and zero for none: loading
    // slot 7 makes it 7.
    EXPECT_EQ (Rig::get (unit, unitIds::snapshot), 0.0f);

    undo();
    EXPECT_TRUE (slot (3).getToggleState());
    open();
    EXPECT_TRUE (slot (3).getToggleState());
}

TEST_F (SnapshotStrip, AStoreFlashesItsSlotForAMoment)
{
    const auto isRed = [&] (int number)
    {
        const auto bounds = slot (number).getBounds();
        const auto colour = takePicture (strip()).getPixelAt (bounds.getRight() - 6, bounds.getCentreY());
        return colour.getRed() > colour.getGreen() + 50;
    };

    // The controller counts from zero while the buttons count from one, so index 1 flashes slot 2.
    controller.writeSnapshot (1);
    EXPECT_TRUE (isRed (2));
    EXPECT_FALSE (isRed (1));
    EXPECT_TRUE (pumpUntil ([&] { return ! isRed (2); }));
}

TEST_F (SnapshotStrip, MenusReachEverySlot)
{
    rightClick (slot (2));
    EXPECT_TRUE (getMenuItems().contains ("Learn MIDI"));
    ASSERT_TRUE (chooseMenuItem ("Store"));
    rig.settle();

    rightClick (slot (2));
    EXPECT_EQ (getMenuItems()[0], "Load Snapshot 2 [x]");
    ASSERT_TRUE (chooseMenuItem ("Restore defaults"));
    EXPECT_FALSE (slot (2).getToggleState());

    click (find<Button> (strip(), "More snapshots"));
    EXPECT_EQ (getMenuItems(), juce::StringArray ("Snapshot 6", "Snapshot 7", "Snapshot 8"));
    ASSERT_TRUE (chooseMenuItem ("Snapshot 7"));
    ASSERT_TRUE (chooseMenuItem ("Load"));
    EXPECT_EQ (Rig::get (unit, unitIds::snapshot), 7.0f);
}

TEST_F (SnapshotStrip, MenuActionsDoNothingOnceTheUnitIsGone)
{
    const auto menu = strip().makeMenuForSnapshot (0, false);
    rig.processor.unitGraph.getModules().removeModule (0);

    // The iterator visits the top level only. An item there without an action would throw, since
    // calling an empty std::function does.
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
        items.getItem().action();

    // The removal is still the last step, so no action added one of its own.
    EXPECT_EQ (lastStep(), "remove module KIVGen");
}

TEST_F (SnapshotStrip, ShowsAsManySlotsAsFit)
{
    struct Case
    {
        int width, numSlots, slotWidth;
    };

    // Eight slots need a width of 366: one pixel less leaves seven, which widen from 36 to 38. At
    // 2000 they stop at 66 and leave the rest of the strip free.
    for (const auto [width, numSlots, slotWidth] :
         { Case { 366, 8, 36 }, { 365, 7, 38 }, { 108, 1, 36 }, { 2000, 8, 66 } })
    {
        strip().setSize (width, 32);
        EXPECT_EQ (slot (numSlots).getLocalBounds(), juce::Rectangle (slotWidth, 20)) << width;
        EXPECT_EQ (findShown<Button> (strip(), juce::String (numSlots + 1)), nullptr) << width;
        EXPECT_EQ (findShown<Button> (strip(), "More snapshots") != nullptr, numSlots < 8) << width;
    }
}

TEST_F (SnapshotStrip, TakesWiresAndShowsItsMapping)
{
    rig.addSource (control::description.identifier, { { control::ids::amp, 1.0f } });
    drag (find<ModulationHandle> (*shell), slot (1));
    rig.settle (3.0);
    EXPECT_EQ (controller.currentSnapshot, 3);

    moveMouse ({ strip(), 3.0f, 28.0f });
    EXPECT_NE (findShown<ModulationBubble> (*shell), nullptr);
    moveMouseAway();
    EXPECT_EQ (findShown<ModulationBubble> (*shell), nullptr);

    const auto isOutlined = [&]
    {
        const auto picture = takePicture (strip());
        return std::ranges::any_of (std::array { 14, 15, 16, 17 },
                                    [&] (int y) { return ! picture.getPixelAt (2, y).isTransparent(); });
    };

    EXPECT_FALSE (isOutlined());
    // The mapping is set through one slot's parameter, yet the outline is looked for at the
    // strip's left edge.
    slot (4).getMappableParameter()->getNode().setMidiMapping ("1/cc:7");
    EXPECT_TRUE (isOutlined());
}
} // namespace kiv::test
