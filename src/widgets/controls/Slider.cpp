/*
 * Builds a slider over either a parameter or a plain juce::Value, lays it out and keeps its
 * display current. An attachment carries edits to the bound value. Changes come back through the
 * ParameterWatcher, or through the value attachment's callback, to showValue(), which stores the
 * value and refreshes what depends on it. Layout goes one way: resized() cuts off the label and
 * the lock button, derives the geometry from the rest, then places the children and refreshes.
 */
#include "widgets/controls/Slider.h"

#include "core/text/Utf8.h"
#include "widgets/Icons.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/Elastic.h"
#include "widgets/controls/ParameterWatcher.h"
#include "widgets/controls/SliderAttachments.h"
#include "widgets/controls/SliderPopup.h"
#include "widgets/controls/SliderThumb.h"
#include "widgets/modulation/ModulationsIndicator.h"

namespace kiv
{
namespace
{
Slider::Scale getScaleOf (FloatParameter& parameter)
{
    const auto reference = parameter.getReferenceValue();

    // The text functions refer to the parameter, so it must outlive the scale. The origin is a
    // normalised position, 0 when the parameter has no reference value.
    return { .range = parameter.getNormalisableRange(),
             .defaultValue = parameter.getDefaultRealValue(),
             .textToValue = [&parameter] (const juce::String& text) { return parameter.textToValue (text); },
             .valueToText = [&parameter] (float real) { return parameter.valueToText (real) + parameter.getLabel(); },
             .origin = reference ? parameter.convertTo0to1 (*reference) : 0.0f,
             .specialValues = parameter.getSpecialValues() };
}

juce::PopupMenu makeOwnMenu (Slider& slider)
{
    juce::PopupMenu menu;
    addRandomizeItem (menu, slider);
    return menu;
}
} // namespace

// The other constructors delegate to this one, directly or in turn. It leaves the attachment null,
// so they must set it before the slider is used, as randomize() does not check it. The parameter
// is null for a slider over a juce::Value.
Slider::Slider (Settings style, FloatParameter* boundParameter, Scale valueScale, juce::UndoManager& history,
                const juce::String& name)
    : juce::Component (name),
      settings (style),
      parameter (boundParameter),
      modulatedParameter (dynamic_cast<ModulatedParameter*> (boundParameter)),
      scale (std::move (valueScale)),
      undoManager (history),
      contextMenuListener (boundParameter, [this] { return makeOwnMenu (*this); }),
      thumb (std::make_unique<Thumb> (*this))
{
    setWantsKeyboardFocus (true);
    // Children are included, so a right click on the thumb or the label opens the menu too.
    addMouseListener (&contextMenuListener, true);

    if (modulatedParameter != nullptr)
    {
        // Converts bar points from the slider's coordinates to the indicator's. The geometry is
        // read at each call, so the result stays right after a resize.
        modulationsIndicator = std::make_unique<ModulationsIndicator> (
            modulatedParameter, settings.orientation, [this] (float position)
            { return geometry.getBarPoint (position) - geometry.indicator.getPosition().toFloat(); });
        addAndMakeVisible (*modulationsIndicator);
    }

    addAndMakeVisible (*thumb);
    thumb->addMouseListener (this, true);

    if (settings.inlineLabel)
    {
        valueDisplay = std::make_unique<Label> (*this);
        addAndMakeVisible (valueDisplay->getLabel());
    }
    else
    {
        auto bubble = std::make_unique<Popup> (*this);
        // The display owns the bubble; this plain pointer stays null when the slider has an inline
        // label.
        popup = bubble.get();
        valueDisplay = std::move (bubble);
    }
}

Slider::Slider (Settings style, FloatParameter& boundParameter, const juce::String& name)
    : Slider (style, &boundParameter, getScaleOf (boundParameter), boundParameter.getDocument().getUndoManager(),
              name.isNotEmpty() ? name : boundParameter.getName (1000))
{
    setTooltip (makeParameterTooltip (boundParameter)
                + utf8 ("    |[⌘ elastic, ⇧ precision, ⌥ -wheel step, R randomize, right-click menu]|"));

    attachment = std::make_unique<FloatParameterAttachment> (boundParameter);
    watchParameter();
    // The watcher reports only later changes, so the first value is shown here.
    showValue (boundParameter.getRealValue());
}

Slider::Slider (Settings style, Document& document, const juce::Identifier& parameterId, const juce::String& name)
    : Slider (style, document.getParameter (parameterId), name)
{
}

Slider::Slider (Document& document, const juce::Identifier& parameterId, const juce::String& name)
    : Slider (Settings::horizontal(), document, parameterId, name)
{
}

// Without a parameter there is no watcher, lock button or modulation indicator.
Slider::Slider (Settings style, const juce::Value& boundValue, Scale valueScale, juce::UndoManager& history,
                const juce::String& name)
    : Slider (style, nullptr, std::move (valueScale), history, name)
{
    attachment =
        std::make_unique<FloatValueAttachment> (boundValue, history, [this] (float real) { showValue (real); });
}

Slider::~Slider()
{
    removeMouseListener (&contextMenuListener);
    thumb->removeMouseListener (this);
    // The watcher goes before the gesture is closed, so a change made by endGesture() cannot call
    // back through it into a slider that is being destroyed.
    watcher.reset();

    if (pressed)
        attachment->endGesture();
}

void Slider::watchParameter()
{
    watcher = std::make_unique<ParameterWatcher> (*parameter);
    watcher->onValueChanged = [this] { showValue (parameter->getRealValue()); };
    watcher->onLockEdited = [this] (bool locked) { listeners.call (&Listener::lockChanged, *this, locked, alone); };
    // Lock changes arrive here too, and resized() then makes room for the lock button or gives the
    // space back.
    watcher->onMappingChanged = [this]
    {
        thumb->setHoverPoint ({});
        resized();
    };

    if (modulatedParameter != nullptr)
    {
        readersListener.emplace (this, 60, Notifier::ListenerBase::Notifiers { &modulatedParameter->readersNotifier });
        readersListener->onChange = [this] { updateModulationDots(); };
    }
}

void Slider::addLockButton()
{
    // Made when the parameter is first found locked, then kept and merely hidden. It is added
    // invisible; layOutLockButton() shows it.
    lockButton = std::make_unique<Button> (
        "Locked parameter. Will not be recalled when loading a snapshot (won't move on load); will not be saved in a "
        "snapshot (so recalling it later won't make it move).    |[click to unlock]|",
        Button::Settings::icon(), icons::lock());

    lockButton->onClick = [this] { toggleLock (*parameter); };
    addChildComponent (*lockButton);
}

void Slider::removeModulationsIndicator() { modulationsIndicator.reset(); }

float Slider::toPosition (float realValue) const
{
    const auto& range = scale.range;
    // The inner clamp brings values into the range, the outer one catches rounding in the
    // conversion. In a linear range from 0 to 10, 12 is treated as 10 and gives 1.
    return std::clamp (range.convertTo0to1 (std::clamp (realValue, range.start, range.end)), 0.0f, 1.0f);
}

float Slider::toValue (float position) const
{
    // The way back through a skewed range would miss them by a hair.
    for (const auto special : scale.specialValues)
        if (toPosition (special) == position)
            return special;

    return scale.range.convertFrom0to1 (std::clamp (position, 0.0f, 1.0f));
}

// Changes the display without writing to the attachment, so an update from the parameter does not
// echo back.
void Slider::showValue (float newValue)
{
    value = newValue;
    refresh();
}

void Slider::refresh()
{
    valueDisplay->displayValue();

    if (elastic != nullptr)
        elastic->setAnchor (getThumbCentre());

    // The thumb moves within the slider, so followers of the component's bounds would not notice.
    notifyAnchorMoved();
    repaint();
}

int Slider::getTrackInset() const
{
    // The edge is the track's end when vertical and its start when horizontal. With a start of
    // 12.5 and a thickness of 6 the result is 9.5, cut to 9.
    const auto edge = settings.isVertical() ? geometry.track.getEndY() : geometry.track.getStartX();
    return static_cast<int> (edge - geometry.thickness / 2.0f);
}

juce::Array<ModulatedParameter*> Slider::getModulatedParameters()
{
    if (modulatedParameter == nullptr)
        return {};

    return { modulatedParameter };
}

void Slider::modulationConnected (ModulationSource& source)
{
    listeners.call (&Listener::modulationConnected, *this, source);
}

bool Slider::randomize()
{
    // A new transaction makes this its own undo step. Listeners are told afterwards, even if the
    // value did not move.
    undoManager.beginNewTransaction ("randomize " + getName());
    const auto moved = attachment->randomize();
    listeners.call (&Listener::randomized, *this, alone);
    return moved;
}

void Slider::resized()
{
    constexpr auto labelWidth = 40, labelHeight = 25;
    auto bounds = getLocalBounds();

    // The removeFrom calls shrink the bounds, so the geometry below sees what the label leaves: a
    // horizontal slider 200 wide keeps 160.
    if (settings.inlineLabel)
        valueDisplay->getLabel().setBounds (settings.isVertical() ? bounds.removeFromBottom (labelHeight)
                                                                  : bounds.removeFromRight (labelWidth).withY (-1));

    auto area = bounds.toFloat();
    // Takes its share out of the area, so it must run before the geometry is computed.
    layOutLockButton (area);
    geometry = SliderGeometry (settings, area);

    if (modulationsIndicator != nullptr)
        modulationsIndicator->setBounds (geometry.indicator);

    thumb->setBounds (getLocalBounds());
    refresh();
}

void Slider::layOutLockButton (juce::Rectangle<float>& area)
{
    const auto isLocked = parameter != nullptr && parameter->isLocked();

    if (isLocked && lockButton == nullptr)
        addLockButton();

    if (lockButton != nullptr)
        lockButton->setVisible (isLocked);

    if (! isLocked)
        return;

    // For a horizontal area of 160 by 25 the size is 25: the track keeps 135, and the button gets
    // 20 by 25 with a margin of 5.
    const auto size = std::min (25.0f, settings.isVertical() ? area.getWidth() : area.getHeight());
    const auto place = settings.isVertical() ? area.removeFromTop (size).withTrimmedTop (0.1f * size)
                                             : area.removeFromRight (size).withTrimmedRight (0.2f * size);
    lockButton->setBounds (place.toNearestInt());
    lockButton->setMargin (static_cast<int> (0.2f * size));
}

void Slider::parentHierarchyChanged()
{
    // Runs when the slider or one of its ancestors changes parent, so that the bubble does not
    // stay behind.
    if (popup != nullptr)
        popup->setVisible (false);
}
} // namespace kiv
