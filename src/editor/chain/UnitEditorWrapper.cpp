/*
 * Frames one unit's editor and keeps the frame in step with the unit's document. The aspect ratio
 * and the maximised state are values in that document: a click only changes the value, and
 * valueChanged then lays the frame out and tells the listeners, as it does for an undo or a load.
 * The height comes from outside, and resized settles the width before it places the banner, the
 * snapshots and the content.
 */
#include "editor/chain/UnitEditorWrapper.h"

#include "core/text/Parsing.h"
#include "editor/WeakCalls.h"
#include "editor/chain/UnitBanner.h"
#include "editor/chain/UnitResizableCorner.h"

namespace kiv::common
{
namespace
{
constexpr int greatestCompactHeight = 350;
constexpr int snapshotAreaHeight = 32;
constexpr int resizeCornerSize = 10;
} // namespace

juce::AudioProcessorEditor* UnitProcessorWrapper::createEditor() { return new UnitEditorWrapper (*this); }

UnitEditorWrapper::UnitEditorWrapper (UnitProcessorWrapper& shownUnit)
    : ModuleEditorWrapper (shownUnit),
      unit (shownUnit),
      bypassParameter (unit.getDocument().getParameter<ModulatedParameter> (unitIds::bypass)),
      aspectRatio (unit.getDocument().getPropertyAsValue (unitIds::editorAspectRatio)),
      maximized (unit.getDocument().getPropertyAsValue (unitIds::editorMaximized)),
      banner (std::make_unique<Banner> (unit)),
      corner (std::make_unique<ResizableCornerComponent> (*this)),
      snapshotArea (unit.getSnapshotController())
{
    // Deferred because closing may delete the frame, and with it the button whose click is still
    // running.
    banner->closeButton.onClick = deferred (*this, [this] { requestClose(); });
    banner->maximizeButton.onClick = [this] { toggleMaximized(); };
    // Both share one value, so the button also follows an undo or a load.
    banner->maximizeButton.getToggleStateValue().referTo (maximized);
    // The dragger lies inside the banner, so its presses and double clicks reach the frame only
    // this way.
    banner->dragger.addMouseListener (this, true);

    // The veil dims what is below it but lets clicks through, so a bypassed unit can still be
    // edited.
    bypassVeil.setAlwaysOnTop (true);
    bypassVeil.setAlpha (0.7f);
    bypassVeil.setInterceptsMouseClicks (false, false);
    bypassListener.onChange = [this] { showBypass(); };

    addAndMakeVisible (*banner);
    addAndMakeVisible (snapshotArea);
    addAndMakeVisible (*corner);
    addChildComponent (bypassVeil);

    // Otherwise a click beside an editor that takes no keys would hand them to the close button.
    setWantsKeyboardFocus (true);

    const auto smallest = unit.getDescription().minimumEditorBounds;
    const auto largest = unit.getDescription().maximumEditorBounds;
    setResizeLimits (smallest.getWidth(), smallest.getHeight(), largest.getWidth(), largest.getHeight());

    aspectRatio.addListener (this);
    maximized.addListener (this);
    // Called by hand to set the veil's first colour and visibility; later calls come with changes.
    lookAndFeelChanged();
    showBypass();
}

// Defined here, where the banner and the corner are complete types, as their unique pointers need
// in order to delete them.
UnitEditorWrapper::~UnitEditorWrapper() = default;

juce::Component& UnitEditorWrapper::getDragger() const { return banner->dragger; }

void UnitEditorWrapper::requestClose()
{
    // The checker ends the round of listeners as soon as one of them has deleted the frame.
    listeners.callChecked (BailOutChecker (this), &Listener::closeRequested, *this);
}

void UnitEditorWrapper::toggleMaximized()
{
    // Makes the toggle an undo step of its own, named after the state it is about to bring.
    unit.getDocument().getUndoManager().beginNewTransaction ((isMaximized() ? "restore " : "maximize ")
                                                             + unit.getName());
    maximized = ! isMaximized();
}

// Acts on exactly one modulation state; with none or several the veil stays as it was.
void UnitEditorWrapper::showBypass()
{
    // What the audio thread last read, so that a bypass by a wire shows too.
    if (const auto states = bypassParameter.getActiveModulationStates(); states.size() == 1)
        bypassVeil.setVisible (states.front());
}

// Both document values report here and both affect the layout, but the listeners hear only of the
// maximised one.
void UnitEditorWrapper::valueChanged (juce::Value& value)
{
    resized();

    if (value.refersToSameSourceAs (maximized))
        listeners.call (&Listener::maximizedChanged, *this, isMaximized());
}

void UnitEditorWrapper::mouseDown (const juce::MouseEvent&) { container.grabKeyboardFocus(); }

void UnitEditorWrapper::mouseDoubleClick (const juce::MouseEvent& event)
{
    // A right click opens the banner's menu, so a double one must not maximise as well.
    if (! event.mods.isPopupMenu())
        toggleMaximized();
}

void UnitEditorWrapper::lookAndFeelChanged()
{
    bypassVeil.colour = findColour (juce::ResizableWindow::backgroundColourId);
    bypassVeil.repaint();
}

void UnitEditorWrapper::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    // Square where the resize corner is.
    juce::Path shape;
    shape.addRoundedRectangle (0.0f, 0.0f, bounds.getWidth(), bounds.getHeight(), cornerSize, cornerSize, true, true,
                               true, false);

    g.setColour (findColour (juce::ResizableWindow::backgroundColourId));
    g.fillPath (shape);
}

double UnitEditorWrapper::getAspectRatio() const
{
    // A patch may hold anything here.
    constexpr auto narrowest = 0.01, widest = 100.0;
    const auto stored = readNumber (aspectRatio.getValue()).value_or (0.0);
    // What can't be read as a number became 0 above, which is out of range, so it gets the unit
    // type's default just as 1000 does.
    return stored >= narrowest && stored <= widest ? stored : unit.getDescription().defaultAspectRatio;
}

// While the corner is held the drag sets the width, and the ratio would pull it back.
bool UnitEditorWrapper::followsAspectRatio() const { return ! isMaximized() && ! corner->isDragging(); }

int UnitEditorWrapper::getWantedWidth() const
{
    if (! followsAspectRatio())
        return getWidth();

    const auto& type = unit.getDescription();
    // A height of 400 and a ratio of 1.5 want 600 pixels; a type that allows at most 500 gets 500.
    return std::clamp (juce::roundToInt (getHeight() * getAspectRatio()), type.minimumEditorBounds.getWidth(),
                       type.maximumEditorBounds.getWidth());
}

// The nested call finds the width right and does the layout, because the wanted width follows from
// the height, which setSize keeps here.
void UnitEditorWrapper::resized()
{
    // Setting the size calls this function again.
    if (const auto width = getWantedWidth(); width != getWidth())
        return setSize (width, getHeight());

    const auto isCompact = getHeight() <= greatestCompactHeight;
    auto area = getLocalBounds();

    banner->setBounds (area.removeFromTop (isCompact ? Banner::compactHeight : Banner::fullHeight));
    // Taken before the snapshots are cut off, so the veil covers them and the content but leaves
    // the banner clear.
    bypassVeil.setBounds (area);
    snapshotArea.setBounds (area.removeFromBottom (isCompact ? 0 : snapshotAreaHeight));

    corner->setVisible (! isMaximized());
    corner->setBounds (getWidth() - resizeCornerSize, getHeight() - resizeCornerSize, resizeCornerSize,
                       resizeCornerSize);

    setContentBounds (area);
}

// When the ratio doesn't rule, the frame takes over the width that the editor inside it has come
// to. The height stays as given.
void UnitEditorWrapper::componentMovedOrResized (juce::Component& editor, bool, bool wasResized)
{
    if (wasResized && ! followsAspectRatio())
        setSize (editor.getWidth(), getHeight());
}
} // namespace kiv::common
