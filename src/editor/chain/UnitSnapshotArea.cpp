/*
 * Lays out the numbered slots and paints over them what they do not show themselves: the flash
 * after a store, the dot on the current snapshot and the outline of the selected one. Menu choices
 * go to the controller, and the strip follows the document, the parameter and the controller
 * through their listeners, which update its state and repaint. One timer serves both the flash and
 * the blinking during a morph, and it stops itself when neither is left.
 */
#include "editor/chain/UnitSnapshotArea.h"

#include "editor/WeakCalls.h"
#include "editor/chain/UnitSnapshotButton.h"
#include "widgets/Icons.h"

namespace kiv::common
{
namespace
{
constexpr int numSlots = UnitDocument::numSnapshots;
constexpr float cornerSize = 3.0f;
// 0x66 of 0xff is an opacity of 40 %, shared by the red flash and the outline of a former
// selection.
constexpr juce::uint8 faintAlpha = 0x66;
} // namespace

// The closing snapshotsChanged() lights the slots that are already stored. It indexes every slot,
// so it has to come after the loop that adds them.
UnitSnapshotArea::UnitSnapshotArea (UnitSnapshotController& snapshotController)
    : controller (snapshotController),
      parameter (controller.snapshotParameter),
      modulationsIndicator (&parameter),
      moreButton ("More snapshots", Button::Settings::icon (9), icons::more()),
      diceButton (controller.document, unitIds::randomize, Button::Settings::icon().asMomentary(), icons::dice()),
      selectionListener (controller.document,
                         { { unitIds::snapshot, [this] (float number) { selectionChanged (number); } } })
{
    for (auto index = 0; index < numSlots; ++index)
        addAndMakeVisible (slots.add (std::make_unique<ModButton> (*this, index)));

    addAndMakeVisible (moreButton);
    addAndMakeVisible (diceButton);
    addAndMakeVisible (modulationsIndicator);

    moreButton.onClick = [this] { showHiddenSlots(); };
    controllerListener.onChange = [this] { controllerChanged(); };
    parameter.addListener (this);
    controller.document.addListener (this);
    snapshotsChanged();
}

UnitSnapshotArea::~UnitSnapshotArea()
{
    controller.document.removeListener (this);
    parameter.removeListener (this);
}

juce::PopupMenu UnitSnapshotArea::makeMenuForSnapshot (int index, bool withTitle)
{
    const auto isCurrent = index == controller.currentSnapshot;
    // An item is chosen after this method has returned, so the inner lambda copies the action and
    // the index. The outer one may capture by reference, as it is called only in here.
    const auto act = [&] (void (UnitSnapshotController::*action) (int))
    { return whileAlive (*this, [this, action, index] { (controller.*action) (index); }); };

    juce::PopupMenu menu;
    // The current snapshot is ticked and cannot be chosen: with index 2 current, the titled item
    // reads "Load Snapshot 3" and is disabled.
    menu.addItem (withTitle ? "Load Snapshot " + juce::String (index + 1) : "Load", ! isCurrent, isCurrent,
                  act (&UnitSnapshotController::loadSnapshot));
    menu.addItem ("Store", ! isCurrent, false, act (&UnitSnapshotController::writeSnapshot));
    menu.addItem ("Restore defaults", controller.document.hasStoredSnapshot (index), false,
                  act (&UnitSnapshotController::clearSnapshot));
    return menu;
}

void UnitSnapshotArea::showHiddenSlots()
{
    juce::PopupMenu menu;

    for (auto index = 0; index < numSlots; ++index)
        if (! slots[index]->isVisible())
            menu.addSubMenu ("Snapshot " + juce::String (index + 1), makeMenuForSnapshot (index, false));

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (moreButton));
}

void UnitSnapshotArea::snapshotsChanged()
{
    // The toggle only mirrors the document, so setting it must not pass for a click.
    for (auto index = 0; index < numSlots; ++index)
        slots[index]->setToggleState (controller.document.hasStoredSnapshot (index), juce::dontSendNotification);
}

void UnitSnapshotArea::snapshotStored (int index)
{
    storedSlot = index;
    // Gives one red flash of about 100 ms: the first tick turns the phase to false and leaves 1,
    // the second leaves 0 and ends the timer unless a morph is running.
    flashCountdown = 2;
    startBlinking();
    repaint();
}

void UnitSnapshotArea::selectionChanged (float number)
{
    // The parameter counts from 1, with 0 for no selection: 3 is kept as slot 2, while 0 leaves
    // the former slot for paintSelection() to outline faintly.
    if (number > 0.0f)
        lastSelectedSlot = juce::roundToInt (number) - 1;

    repaint();
}

void UnitSnapshotArea::controllerChanged()
{
    // Only the start is handled here; timerCallback() notices by itself when the morph is over.
    if (isMorphing())
        startBlinking();

    repaint();
}

void UnitSnapshotArea::startBlinking()
{
    constexpr auto blinkMs = 100;
    // Starting a running timer resets its interval, so this phase lasts the full time even when a
    // flash begins in the middle of a morph.
    flashPhase = true;
    startTimer (blinkMs);
}

void UnitSnapshotArea::timerCallback()
{
    flashPhase = ! flashPhase;
    // Held at 0, for a morph keeps the timer going long after the flash has ended.
    flashCountdown = std::max (0, flashCountdown - 1);
    repaint();

    if (flashCountdown == 0 && ! isMorphing())
        stopTimer();
}

// A bubble that mouseExit() kept because it was in use is replaced here by a new one.
void UnitSnapshotArea::mouseEnter (const juce::MouseEvent&) { bubble.emplace (parameter, *this); }

void UnitSnapshotArea::mouseExit (const juce::MouseEvent&)
{
    if (bubble && ! bubble->isInUse())
        bubble.reset();
}

void UnitSnapshotArea::resized()
{
    constexpr auto margin = 7, indicatorHeight = 5, diceWidth = 22, diceGap = 10;
    constexpr auto narrowestPitch = 40, widestPitch = 70, slotMargin = 2;

    auto row = getLocalBounds().reduced (margin, 0).withTrimmedBottom (margin);
    modulationsIndicator.setBounds (row.removeFromTop (indicatorHeight));
    diceButton.setBounds (row.removeFromRight (diceWidth));

    // Counts the gap before the dice too, so that after its removal below there is still the
    // narrowest pitch for every slot.
    const auto allFit = row.getWidth() >= numSlots * narrowestPitch + diceGap;
    moreButton.setVisible (! allFit);
    // Without the button the same call just cuts off the gap, and the hidden button takes its
    // bounds.
    moreButton.setBounds (row.removeFromRight (allFit ? diceGap : getHeight()));

    // With more slots than fit, a row of 200 in a strip 30 high keeps 170 beside the button: 170 /
    // 40 shows 4 slots, each gets 170 / 4 = 42, and the 2 pixels left over put the first one at an
    // offset of 1.
    const auto numShown = std::min (row.getWidth() / narrowestPitch, numSlots);
    // A row narrower than one pitch shows no slot, and must not be divided by 0.
    const auto pitch = numShown > 0 ? std::min (row.getWidth() / numShown, widestPitch) : 0;
    row.removeFromLeft ((row.getWidth() - numShown * pitch) / 2);

    for (auto index = 0; index < numSlots; ++index)
    {
        // This flag is the record of which slots fit: showHiddenSlots() offers the others in its
        // menu, and getSlotBounds() gives them no area to paint.
        slots[index]->setVisible (index < numShown);
        slots[index]->setBounds (row.removeFromLeft (pitch).reduced (slotMargin, 0));
    }
}

juce::Rectangle<float> UnitSnapshotArea::getSlotBounds (int index) const
{
    // The array returns null for an index out of range, so the -1 that stands for no slot needs no
    // test by the callers.
    const auto* slot = slots[index];
    return slot != nullptr && slot->isVisible() ? slot->getBounds().toFloat() : juce::Rectangle<float>();
}

// The slots are children and would cover anything drawn in paint().
void UnitSnapshotArea::paintOverChildren (juce::Graphics& g)
{
    if (flashCountdown > 0 && flashPhase)
    {
        g.setColour (juce::Colours::red.withAlpha (faintAlpha));
        g.fillRoundedRectangle (getSlotBounds (storedSlot), cornerSize);
    }

    const auto light = findColour (juce::DrawableButton::backgroundOnColourId).brighter (2.0f);
    paintCurrentDot (g, light);
    paintSelection (g, light);
    paintMappingOutline (g);
}

void UnitSnapshotArea::paintCurrentDot (juce::Graphics& g, juce::Colour colour) const
{
    constexpr auto inset = 4.0f, diameter = 4.0f;
    const auto slot = getSlotBounds (controller.currentSnapshot);
    const auto blinks = isMorphing();

    // During a morph the dot shows only in the false phase, so it alternates with the red flash,
    // and darker than usual. Once the morph is over it is steady, whatever the phase.
    if (slot.isEmpty() || (blinks && flashPhase))
        return;

    g.setColour (blinks ? colour.darker (0.4f) : colour);
    g.fillEllipse (slot.getX() + inset, slot.getY() + inset, diameter, diameter);
}

void UnitSnapshotArea::paintSelection (juce::Graphics& g, juce::Colour colour) const
{
    // A value of 0 gives -1 here, and the outline falls back on the last selected slot. If there
    // has been none, that is -1 as well and nothing is drawn.
    const auto selectedSlot = juce::roundToInt (parameter.getRealValue()) - 1;
    const auto slot = getSlotBounds (selectedSlot >= 0 ? selectedSlot : lastSelectedSlot);

    if (slot.isEmpty())
        return;

    g.setColour (selectedSlot >= 0 ? colour : colour.withAlpha (faintAlpha));
    g.drawRoundedRectangle (slot.reduced (1.0f), cornerSize, 2.0f);
}

void UnitSnapshotArea::paintMappingOutline (juce::Graphics& g) const
{
    if (! parameter.isMapped())
        return;

    juce::Path outline;
    outline.addRoundedRectangle (getLocalBounds().reduced (2), cornerSize);
    g.setColour (findColour (juce::Slider::trackColourId));
    g.fillPath (makeMappingOutline (outline, false));
}
} // namespace kiv::common
