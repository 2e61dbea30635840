/*
 * Turns mouse gestures into toggle changes and draws the button's state. An ordinary button leaves
 * clicks to juce::Button, while a momentary one switches itself on in mouseDown and off from
 * releaseTimer. With a parameter bound, either change reaches the ParameterAttachment, which
 * writes the parameter and tells the listeners, passing on the ALT state that mouseDown stored in
 * alone. Painting goes from the frame and text through the mapping outline to the image, with the
 * lock on top.
 */
#include "widgets/controls/Button.h"

#include "widgets/Icons.h"
#include "widgets/controls/ButtonAttachment.h"
#include "widgets/controls/ButtonModulationMarks.h"

namespace kiv
{
namespace
{
constexpr int momentaryReleaseMs = 20;
// The uint8 type selects the Colour::withAlpha overload that counts to 255, so 0x33 is a fifth;
// the float overload expects 0 to 1.
constexpr juce::uint8 disabledAlpha = 0x33, disabledTextAlpha = 0x80;

ModulatedParameter* asModulatedSwitch (FloatParameter* parameter)
{
    return parameter != nullptr && parameter->isBoolean() ? dynamic_cast<ModulatedParameter*> (parameter) : nullptr;
}

juce::Colour highlight (juce::Colour colour, bool isOver, bool isDown)
{
    return isDown ? colour.brighter (0.6f) : isOver ? colour.brighter (0.3f) : colour;
}
} // namespace

Button::Button (const juce::String& name, Settings style, Image offImage, Image onImage, bool clicksToggle,
                FloatParameter* boundParameter, MenuFunction extraMenu, FloatParameter* menuParameter)
    : juce::Button (name),
      settings (style),
      parameter (boundParameter),
      modulatedParameter (asModulatedSwitch (boundParameter)),
      offGlyph (std::move (offImage)),
      onGlyph (std::move (onImage)),
      contextMenuListener (menuParameter != nullptr ? menuParameter : boundParameter,
                           [this, extraMenu] { return makeOwnMenu (extraMenu); })
{
    // A momentary button's state is set by mouseDown and releaseMomentary, so the base class must
    // not flip it as well.
    setClickingTogglesState (clicksToggle && ! settings.momentary);
    addMouseListener (&contextMenuListener, true);
    setShowModulations (true);

    if (parameter == nullptr)
    {
        setTooltip (name);
        return;
    }

    setName (parameter->getName (100));
    setTooltip (makeParameterTooltip (*parameter) + "    |[R randomize]|");
    // Its constructor also sets the toggle to the parameter's present value.
    attachment = std::make_unique<ParameterAttachment> (*this, *parameter);
}

Button::Button (FloatParameter& boundParameter, Settings style, Image offImage, Image onImage)
    : Button ({}, style, std::move (offImage), std::move (onImage), true, &boundParameter)
{
}

Button::Button (Document& document, const juce::Identifier& parameterId, Settings style, Image offImage, Image onImage)
    : Button (document.getParameter (parameterId), style, std::move (offImage), std::move (onImage))
{
    // The other constructors leave this empty, and randomize then does nothing and returns false.
    randomizeCallback = [this] { parameter->randomizeAsEdit(); };
}

Button::~Button()
{
    // The listener is a member, so it is destroyed before the juce::Button base that has it
    // registered.
    removeMouseListener (&contextMenuListener);

    // A trigger must not stay down because its editor was closed under the finger.
    if (attachment != nullptr && (held || releaseTimer.isTimerRunning()))
    {
        // Dropped first, so that its watcher cannot answer the write by toggling a button that is
        // being destroyed.
        attachment.reset();
        parameter->setRealValueAsGesture (0.0f);
    }
}

void Button::setMargin (int pixels)
{
    settings.margin = pixels;
    repaint();
}

void Button::setExternalState (bool isOn)
{
    if (std::exchange (externalState, isOn) != isOn)
        repaint();
}

void Button::setShowModulations (bool shouldShow)
{
    // Dropped before the new marks are made, so that two sets never exist together.
    modulationMarks.reset();

    if (shouldShow && modulatedParameter != nullptr)
        modulationMarks = std::make_unique<ModulationMarks> (*this, *modulatedParameter);
}

void Button::addListener (Listener* listener)
{
    juce::Button::addListener (listener);
    listeners.add (listener);
}

void Button::removeListener (Listener* listener)
{
    juce::Button::removeListener (listener);
    listeners.remove (listener);
}

juce::Array<ModulatedParameter*> Button::getModulatedParameters()
{
    if (modulatedParameter == nullptr)
        return {};

    return { modulatedParameter };
}

void Button::modulationConnected (ModulationSource& source)
{
    listeners.call (&Listener::modulationConnected, *this, source);
}

bool Button::randomize()
{
    if (! randomizeCallback)
        return false;

    // Begun before the callback so that its writes form a step of their own. A button without a
    // parameter has no document to take an undo manager from.
    if (parameter != nullptr)
        parameter->getDocument().getUndoManager().beginNewTransaction ("randomize " + getName());

    randomizeCallback();
    listeners.call (&Listener::randomized, *this, alone);
    return true;
}

juce::PopupMenu Button::makeOwnMenu (const MenuFunction& extraMenu)
{
    auto menu = extraMenu ? extraMenu() : juce::PopupMenu();

    if (randomizeCallback)
        addRandomizeItem (menu, *this);

    return menu;
}

void Button::mouseEnter (const juce::MouseEvent& event)
{
    juce::Button::mouseEnter (event);

    if (modulationMarks != nullptr)
        modulationMarks->showBubble();
}

void Button::mouseExit (const juce::MouseEvent& event)
{
    juce::Button::mouseExit (event);

    if (modulationMarks != nullptr)
        modulationMarks->dropBubbleIfLeft();
}

void Button::mouseDown (const juce::MouseEvent& event)
{
    // Stored for the right button too: mouseUp returns before clearing it after a right click or a
    // momentary press, so what follows from them still reports ALT.
    alone = event.mods.isAltDown();

    if (event.mods.isRightButtonDown() || ! isEnabled())
        return;

    if (! settings.momentary)
        return juce::Button::mouseDown (event);

    held = true;
    // A press within the release delay continues the last one: after a press at 0, a release at 5
    // and a press at 15 ms, the switch-off due at 25 ms is cancelled and the toggle stays on.
    releaseTimer.stopTimer();
    setToggleState (true, juce::sendNotificationSync);
}

void Button::mouseDrag (const juce::MouseEvent& event)
{
    // A momentary button stays on when the pointer is dragged off it, until mouseUp starts the
    // release.
    if (! event.mods.isRightButtonDown() && ! settings.momentary)
        juce::Button::mouseDrag (event);
}

void Button::mouseUp (const juce::MouseEvent& event)
{
    // Taking the keyboard focus under any mouse button makes the base class look pressed.
    if (held || event.mods.isRightButtonDown())
        setState (isEnabled() && isMouseOver() ? buttonOver : buttonNormal);

    // The delay lets the audio thread see even the shortest press.
    if (std::exchange (held, false))
        return releaseTimer.startTimer (momentaryReleaseMs);

    if (event.mods.isRightButtonDown())
    {
        if (onRightClick && isContextClick (event))
            onRightClick (event);

        return;
    }

    // Cleared after the click rather than before, so that ALT keeps a click to this button as it does every gesture.
    const SafePointer<Button> survivor (this);
    juce::Button::mouseUp (event);

    // A click handler may have deleted the button, and alone with it.
    if (survivor != nullptr)
        alone = false;
}

void Button::releaseMomentary()
{
    // The timer repeats, and one release is enough.
    releaseTimer.stopTimer();
    setToggleState (false, juce::sendNotificationSync);
}

juce::Rectangle<int> Button::getMarksArea() const
{
    return getLocalBounds().reduced (settings.filled || settings.outlined ? 2 : 0);
}

juce::Rectangle<int> Button::getIndicatorBounds() const
{
    constexpr auto dotSize = 4;
    // With a frame and a height of 30 the marks area runs from y 2 to 28, so the dots get 24 to
    // 28.
    return getMarksArea().removeFromBottom (dotSize);
}

void Button::resized()
{
    if (modulationMarks != nullptr)
        modulationMarks->layOut();
}

juce::Colour Button::getContentColour (bool isOn) const
{
    return findColour (isOn ? juce::DrawableButton::textColourOnId : juce::DrawableButton::textColourId);
}

void Button::paint (juce::Graphics& g)
{
    juce::Button::paint (g);
    paintImage (g);
}

void Button::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    paintFrame (g, isOver, isDown);

    if (! offGlyph.exists())
        paintText (g, isOver, isDown);

    if (parameter != nullptr)
        paintMappingOutline (g);
}

void Button::paintFrame (juce::Graphics& g, bool isOver, bool isDown)
{
    const auto isOn = getToggleState();
    const auto thickness = isOn ? 1.5f : 1.0f;
    // A stroke is centred on its path, so insetting by half its width, 0.75 for 1.5, keeps it
    // inside the bounds.
    const auto frame = getLocalBounds().toFloat().reduced (thickness / 2.0f);

    if (settings.filled)
    {
        const auto fill =
            findColour (isOn ? juce::DrawableButton::backgroundOnColourId : juce::DrawableButton::backgroundColourId)
                .brighter (settings.fillBrightness)
                .brighter (isDown   ? settings.downBrightness
                           : isOver ? settings.overBrightness
                                    : 0.0f);

        g.setColour (isEnabled() ? fill : fill.withAlpha (disabledAlpha));
        g.fillRoundedRectangle (frame, settings.cornerSize);
    }

    if (settings.outlined)
    {
        g.setColour (getContentColour (isOn).withAlpha (isEnabled() ? juce::uint8 (0xff) : disabledAlpha));
        g.drawRoundedRectangle (frame, settings.cornerSize, thickness);
    }
}

void Button::paintText (juce::Graphics& g, bool isOver, bool isDown)
{
    auto colour = getContentColour (true);

    if (! isEnabled())
        colour = colour.withAlpha (disabledTextAlpha);

    // Text inside a frame keeps its colour under the mouse, while bare text is highlighted itself.
    g.setColour (settings.filled || settings.outlined ? colour : highlight (colour, isOver, isDown));
    g.drawText (getButtonText(), getLocalBounds().reduced (settings.margin, 0), juce::Justification::centred, true);
}

void Button::paintImage (juce::Graphics& g)
{
    // With showsExternalState set, the external state picks the image and the toggle state the
    // colour: an enabled button that is off but externally on draws the on image in the off
    // colour.
    const auto showsOn = settings.showsExternalState ? externalState : getToggleState();
    const auto colour = isEnabled() ? highlight (getContentColour (getToggleState()), isOver(), isDown())
                                    : getContentColour (false).withAlpha (disabledAlpha);

    auto& glyph = showsOn && onGlyph.exists() ? onGlyph : offGlyph;
    glyph.draw (g, getLocalBounds().reduced (settings.margin).toFloat(), colour);
}

void Button::paintMappingOutline (juce::Graphics& g)
{
    const auto isLearning = parameter->getMidiLearner() != nullptr;

    // While the parameter is learning, the outline shows even before a mapping exists.
    if (! isLearning && ! parameter->isMapped())
        return;

    juce::Path outline;
    outline.addRoundedRectangle (getLocalBounds().toFloat().reduced (1.0f), settings.cornerSize);
    g.setColour (findColour (juce::Slider::trackColourId));
    g.fillPath (makeMappingOutline (outline, isLearning));
}

void Button::paintOverChildren (juce::Graphics& g)
{
    if (parameter == nullptr || ! parameter->isLocked())
        return;

    // Made when a locked button is first painted and then kept, so that a button that is not
    // locked does not load it.
    if (! lockGlyph.exists())
        lockGlyph = TintedImage (icons::lock());

    lockGlyph.draw (g, { 3.0f, 3.0f, 8.0f, 8.0f }, findColour (juce::DrawableButton::textColourOnId));
}
} // namespace kiv
