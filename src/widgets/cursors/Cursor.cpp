/*
 * Ties a draggable thumb to an x and a y parameter and, where given, to a size and an on/off
 * parameter. Drags, keys and the wheel set parameters, and the watchers made in the constructor
 * then move or resize the thumb, or show and hide the cursor. Positions run from 0 to 1 across the
 * value area, turned round where the settings invert an axis. The wheel gesture is finished before
 * a drag, a key step or a reset begins, and each drag that begins its gestures also ends them,
 * once.
 */
#include "widgets/cursors/Cursor.h"

#include "core/parameters/ActiveParameter.h"
#include "core/text/Utf8.h"
#include "widgets/controls/ParameterWatcher.h"
#include "widgets/cursors/CursorThumb.h"

namespace kiv
{
namespace
{
constexpr float keyStep = 0.05f;

template <typename Parameter>
Parameter* findOptional (Document& document, const std::optional<juce::Identifier>& id)
{
    return id ? document.getParameterAs<Parameter> (*id) : nullptr;
}

std::optional<SatelliteButton::Description> keepIfValid (const std::optional<SatelliteButton::Description>& satellite)
{
    // Looked up in the satellite's own document, which need not be the cursor's.
    if (satellite && satellite->document->getParameterAs<FloatParameter> (satellite->parameterId) != nullptr)
        return satellite;

    return {};
}

float invertIf (bool inverted, float position) { return inverted ? 1.0f - position : position; }

float snapToLegal (const FloatParameter& parameter, float position)
{
    // Clamps, then goes to the real value and back to reach a position that the parameter can
    // hold. With whole steps from 0 to 10, 0.37 would become 0.4.
    return parameter.convertTo0to1 (parameter.toReal (std::clamp (position, 0.0f, 1.0f)));
}

// Elastic motion stops first, or it could carry the parameter away from its new value. The host is
// told of real changes only, but a jump is requested even if the value stays the same.
void place (FloatParameter& parameter, float position, bool jump)
{
    const auto legal = snapToLegal (parameter, position);
    parameter.stopElastic();

    if (legal != parameter.getValue())
        parameter.setValueNotifyingHost (legal);

    if (jump)
        parameter.requestJump (legal);
}

void nudge (FloatParameter& parameter, float step)
{
    // A step of 0.05 from 0.98 ends at 1.
    parameter.setValueNotifyingHost (std::clamp (parameter.getValue() + step, 0.0f, 1.0f));
}

float getSizeStep (const juce::KeyPress& key)
{
    // With CTRL, ALT or the command key held they are left to the editor, whose zoom keys CTRL makes of them.
    const auto modifiers = key.getModifiers();

    if (modifiers.isCtrlDown() || modifiers.isAltDown() || modifiers.isCommandDown())
        return 0.0f;

    // On many keyboards '+' and '_' are '=' and '-' with Shift, so they take the precise step, as
    // Shift does for the arrow keys.
    switch (key.getTextCharacter())
    {
        case '=':
            return keyStep;
        case '+':
            return keyStep * Cursor::Thumb::precisionFactor;
        case '-':
            return -keyStep;
        case '_':
            return -keyStep * Cursor::Thumb::precisionFactor;
        default:
            return 0.0f;
    }
}

void resetAndDisconnect (FloatParameter& parameter, bool toLowest)
{
    // Passes the real value at position 0 to go to the lowest, or no value for an ordinary reset.
    parameter.reset (toLowest ? std::optional (parameter.toReal (0.0f)) : std::nullopt);

    if (auto* modulated = dynamic_cast<ModulatedParameter*> (&parameter))
        for (auto* link : modulated->getLinks())
            modulated->disconnect (*link, false);
}
} // namespace

Cursor::Cursor (Settings look, Document& document, const juce::Identifier& x, const juce::Identifier& y,
                const std::optional<juce::Identifier>& size, const std::optional<juce::Identifier>& active,
                const std::optional<SatelliteButton::Description>& satellite)
    : settings (look),
      undoManager (document.getUndoManager()),
      xParameter (document.getParameter (x)),
      yParameter (document.getParameter (y)),
      sizeParameter (findOptional<FloatParameter> (document, size)),
      activeParameter (findOptional<ActiveParameter> (document, active)),
      satelliteDescription (keepIfValid (satellite)),
      wheelGesture ([this] { sizeParameter->beginChangeGesture(); }, [this] { sizeParameter->endChangeGesture(); },
                    [this] (float delta) { nudge (*sizeParameter, delta); }),
      thumb (std::make_unique<Thumb> (*this))
{
    // The cursor itself lets clicks through to what lies beneath, while its children can still
    // take them.
    setInterceptsMouseClicks (false, true);
    setWantsKeyboardFocus (true);
    addAndMakeVisible (*thumb);

    if (satelliteDescription)
        satelliteButton = std::make_unique<SatelliteButton> (*satelliteDescription);

    // The thumb must exist by now, because watch() runs each callback at once.
    watch (&xParameter, [this] { updateThumbPosition(); });
    watch (&yParameter, [this] { updateThumbPosition(); });
    watch (sizeParameter, [this] { thumb->setSizeValue (sizeParameter->getValue()); });
    watch (activeParameter, [this] { setVisible (activeParameter->isOn()); });
}

Cursor::~Cursor()
{
    // Both gestures are closed while the parameters can still be told, so that no begin is left
    // without its end.
    wheelGesture.finish();
    endDrag();
}

void Cursor::watch (FloatParameter* parameter, std::function<void()> onValueChanged)
{
    // Absent parameters get no watcher, which is why the callbacks use sizeParameter and
    // activeParameter without a check.
    if (parameter == nullptr)
        return;

    auto& watcher = *watchers.emplace_back (std::make_unique<ParameterWatcher> (*parameter));
    watcher.onMappingChanged = [this] { thumb->repaintDisc(); };
    watcher.onValueChanged = std::move (onValueChanged);
    // Brings the thumb and the visibility in line with the parameter before its first change.
    watcher.onValueChanged();
}

void Cursor::setName (const juce::String& newName)
{
    juce::Component::setName (newName);
    thumb->setTooltip (newName + utf8 ("    |[⌫ delete, ⌘ elastic, ⇧ precision, ⌥ snap]|"));
}

void Cursor::setThumbColour (juce::Colour colour)
{
    if (std::exchange (settings.colour, colour) != colour)
        thumb->repaintDisc();
}

void Cursor::setSelected (bool shouldBeSelected)
{
    if (std::exchange (selected, shouldBeSelected) != shouldBeSelected)
        thumb->repaintDisc();
}

juce::Point<float> Cursor::getThumbCentre() const { return thumb->getCentre(); }

juce::Rectangle<int> Cursor::getValueArea() const
{
    const auto area = settings.margins.subtractedFrom (getLocalBounds());
    // Margins larger than the component would give a negative size, so it stops at 0.
    return area.withSize (std::max (area.getWidth(), 0), std::max (area.getHeight(), 0));
}

void Cursor::updateThumbPosition()
{
    // With y inverted, a value of 0.25 in an area that starts at 10 and is 200 high lies at 0.75
    // of the height, which is 160.
    const auto centre = getValueArea().toFloat().getRelativePoint (
        invertIf (settings.invertX, snapToLegal (xParameter, xParameter.getValue())),
        invertIf (settings.invertY, snapToLegal (yParameter, yParameter.getValue())));

    thumb->setCentre (centre);
    listeners.call (&Listener::cursorMoved, *this, centre);
}

void Cursor::setPosition (juce::Point<float> position, bool jump, bool elastic)
{
    const auto area = getValueArea().toFloat();

    // An area without width or height would mean dividing by zero below.
    if (area.isEmpty())
        return;

    // Reverses updateThumbPosition(): 160 in that same area is 0.75 of the height, and inverted
    // 0.25.
    const auto x = invertIf (settings.invertX, (position.x - area.getX()) / area.getWidth());
    const auto y = invertIf (settings.invertY, (position.y - area.getY()) / area.getHeight());

    if (elastic)
    {
        xParameter.setElasticTarget (x);
        yParameter.setElasticTarget (y);
    }
    else
    {
        place (xParameter, x, jump);
        place (yParameter, y, jump);
    }
}

void Cursor::stopElastic()
{
    xParameter.stopElastic();
    yParameter.stopElastic();
}

// Ends whatever gesture is still open, so that begins and ends stay paired. Unless the step is
// UndoStep::begin, the drag joins the current transaction.
void Cursor::beginDrag (UndoStep step)
{
    wheelGesture.finish();
    endDrag();

    if (step == UndoStep::begin)
        undoManager.beginNewTransaction ("drag " + xParameter.getQualifiedName() + "/" + yParameter.getQualifiedName()
                                         + " cursor");

    dragging = true;
    reanchorDrag();
    xParameter.beginChangeGesture();
    yParameter.beginChangeGesture();
}

void Cursor::reanchorDrag() { dragOrigin = thumb->getCentre(); }

void Cursor::endDrag()
{
    // Several paths end a drag, among them hiding and destruction, and clearing the flag here lets
    // just the first one close the gestures.
    if (! std::exchange (dragging, false))
        return;

    thumb->removeDragAids();
    // Elastic motion stops before the gestures end, so that it makes no changes outside them.
    stopElastic();
    xParameter.endChangeGesture();
    yParameter.endChangeGesture();
}

void Cursor::applyWheelDelta (float delta, UndoStep step)
{
    if (sizeParameter == nullptr)
        return;

    // The rest of a drag must not end up in a step that is named after the wheel.
    if (step == UndoStep::begin && ! wheelGesture.isRunning() && ! dragging)
        undoManager.beginNewTransaction ("change " + sizeParameter->getName (100) + " parameter from mouse wheel");

    // Later wheel events continue the running gesture, and with it the same undo step.
    wheelGesture.step (delta);
}

void Cursor::resetParameters (bool silent)
{
    // When silent, the voice's gain goes to its lowest value instead of its default, if it is one
    // of the axes.
    const auto* silenced = silent && activeParameter != nullptr ? activeParameter->getVoiceGain() : nullptr;
    wheelGesture.finish();

    for (auto* parameter : getAxes())
        if (parameter != nullptr)
            resetAndDisconnect (*parameter, parameter == silenced);

    // The parameter was found by keepIfValid() before the button was made, so it is used without a
    // check.
    if (satelliteButton != nullptr)
        resetAndDisconnect (*satelliteButton->getParameter(), false);
}

bool Cursor::keyPressed (const juce::KeyPress& key)
{
    const auto step = keyStep * (key.getModifiers().isShiftDown() ? Thumb::precisionFactor : 1.0f);
    // Positions grow rightwards and downwards, so on an inverted axis the value must fall for the
    // thumb to move that way: with invertY, the down key steps by -0.05.
    const auto rightwards = settings.invertX ? -step : step, downwards = settings.invertY ? -step : step;
    const auto code = key.getKeyCode();

    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey)
        stepByKey (xParameter, code == juce::KeyPress::rightKey ? rightwards : -rightwards);
    else if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
        stepByKey (yParameter, code == juce::KeyPress::downKey ? downwards : -downwards);
    else if (const auto sizeStep = getSizeStep (key); sizeStep != 0.0f && sizeParameter != nullptr)
        stepByKey (*sizeParameter, sizeStep);
    else
        return false;

    return true;
}

void Cursor::stepByKey (FloatParameter& parameter, float step)
{
    wheelGesture.finish();

    // During a drag, the step stays in the drag's transaction instead of splitting it.
    if (! dragging)
        undoManager.beginNewTransaction ("move " + parameter.getQualifiedName() + " cursor");

    nudge (parameter, step);
}

void Cursor::visibilityChanged()
{
    // The on/off parameter can hide the cursor in the middle of a drag, which must then still end
    // its gestures.
    if (! isVisible())
        endDrag();

    listeners.call (&Listener::cursorVisibilityChanged, *this, isVisible());
}

void Cursor::paint (juce::Graphics& g)
{
    const auto lock = thumb->getAxisLock();

    if (lock == AxisSnap::Lock::none)
        return;

    constexpr std::array dashes { 1.0f, 1.0f };
    const auto drawGuide = [&] (juce::Line<float> line)
    { g.drawDashedLine (line, dashes.data(), int (dashes.size())); };
    g.setColour (findColour (juce::Slider::trackColourId));

    // A horizontal lock draws just the line across, a vertical one just the upright line, and an
    // undecided one both, crossing where the drag was anchored.
    if (lock != AxisSnap::Lock::vertical)
        drawGuide ({ dragOrigin.withX (0.0f), dragOrigin.withX (static_cast<float> (getWidth())) });

    if (lock != AxisSnap::Lock::horizontal)
        drawGuide ({ dragOrigin.withY (0.0f), dragOrigin.withY (static_cast<float> (getHeight())) });
}

void Cursor::resized()
{
    thumb->setBounds (getLocalBounds());
    // The parameters have not changed, but the same values now lie at other pixels.
    updateThumbPosition();
}

// Names count from 1, so index 0 with the noun "Voice" becomes "Voice 1". makeCursor must not
// return null, as its result is named at once.
juce::OwnedArray<Cursor> makeCursors (size_t numVoices, const juce::String& noun,
                                      const std::function<std::unique_ptr<Cursor> (size_t)>& makeCursor)
{
    juce::OwnedArray<Cursor> cursors;

    for (size_t voice = 0; voice < numVoices; ++voice)
        cursors.add (makeCursor (voice))->setName (noun + " " + juce::String (voice + 1));

    return cursors;
}
} // namespace kiv
