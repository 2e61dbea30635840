/*
 * Assembles the layers of a many-voiced surface and keeps their bounds, visibility and colours in
 * step. A choice in the selector leads to showChosenField(), which moves the controls to the field
 * now shown; a change in a field or in a spread parameter leads to updateColours(). Layout starts
 * from the shown field, whose first cursor gives the bounds for the graduations and displays. Both
 * fields stay hidden, and the controls have no parent, until the derived class calls refresh().
 */
#include "widgets/voices/VoiceArea.h"

#include "widgets/controls/Slider.h"
#include "widgets/layout/ResponsiveDesign.h"

namespace kiv
{
namespace
{
CursorsGraduations::TextFunction makeXText (const Cursors& field, VoiceArea::XIndicator indicator)
{
    if (indicator != VoiceArea::XIndicator::parameterText)
        return {};

    // Holds a reference to the parameter of the first voice, which therefore words the text for
    // the whole field. The position is normalised, from 0 to 1.
    return [&parameter = field.getFirst()->getXParameter()] (float position)
    { return parameter.valueToText (parameter.convertFrom0to1 (position)); };
}

std::optional<CursorsGraduations::Secondary> makeSecondary (Cursors* field, const VoiceArea::Settings& settings)
{
    if (field == nullptr)
        return {};

    return CursorsGraduations::Secondary { .cursors = field, .axis = settings.secondField->yAxis };
}
} // namespace

// The first field needs at least one cursor, and so does the second if there is one, because their
// parameters give the axes their ranges. The hooks are virtual and would not reach the derived
// class from here, which is why refresh() is left to its constructor.
VoiceArea::VoiceArea (Document& unitDocument, const ChannelInfos& channels, Settings settings)
    : document (unitDocument),
      firstField (document, std::move (settings.cursors), &channels, settings.satellitePlacement),
      secondField (settings.secondField
                       ? std::make_unique<Cursors> (document, std::move (settings.secondField->cursors), &channels,
                                                    settings.satellitePlacement)
                       : nullptr),
      yAxisSelector (settings.secondField ? std::make_unique<YAxisSelector> (document, settings.secondField->selector)
                                          : nullptr),
      spread (settings.spread),
      voiceSpreads (settings.voiceSpreads),
      containerHeightForControls (settings.containerHeightForControls),
      graduations (firstField, settings.xAxis, makeXText (firstField, settings.xIndicator), settings.yAxis, {},
                   makeSecondary (secondField.get(), settings), settings.xIndicator != XIndicator::none)
{
    graduations.graduations.setOpaque (true);
    addAndMakeVisible (graduations);
    getXAxis().setNormalisableRange (firstField.getFirst()->getXParameter().getNormalisableRange());
    getYAxis().setNormalisableRange (firstField.getFirst()->getYParameter().getNormalisableRange());

    for (auto* field : getFields())
    {
        addChildComponent (field);
        field->addChangeListener (this);
    }

    if (secondField != nullptr)
    {
        getSecondYAxis().setNormalisableRange (secondField->getFirst()->getYParameter().getNormalisableRange());
        yAxisSelector->onChoiceChanged = [this] { showChosenField(); };
        addControl (*yAxisSelector);
    }

    // The listener calls each function at once, and refresh() sees to the first colouring.
    const auto recolour = [this] (float)
    {
        // The optional is still empty while emplace() below constructs the listener, so the calls
        // made during construction stop here. Without this test they would run updateColours(),
        // and with it voiceColourChanged(), before the derived class exists.
        if (spreadListener)
            updateColours();
    };
    ParameterListener::Callbacks callbacks { { spread, recolour } };

    for (const auto& id : voiceSpreads)
        callbacks.emplace (id, recolour);

    spreadListener.emplace (document, std::move (callbacks));
}

VoiceArea::~VoiceArea()
{
    for (auto* field : getFields())
        field->removeChangeListener (this);
}

// Inserting at the first field's index pushes that field up by one. With the graduations at 0 and
// the field at 1, the first display takes 1 and the next takes 2, over the first. Only the pointer
// is kept, and resized() uses it, so the caller must keep the display alive.
void VoiceArea::addDisplay (juce::Component& display, bool visible)
{
    displays.push_back (&display);
    display.setVisible (visible);
    addChildComponent (display, getIndexOfChildComponent (&firstField));
}

void VoiceArea::addControl (juce::Component& control) { controls.addAndMakeVisible (control); }

void VoiceArea::refresh()
{
    showChosenField();
    updateColours();
}

void VoiceArea::resized()
{
    // The fields come first, since the bounds of their cursors are read next. They fill the area
    // from its origin, so those bounds hold in the area's coordinates too.
    for (auto* field : getFields())
        field->setBounds (getLocalBounds());

    controls.setBounds (getLocalBounds());

    const auto cursorBounds = getShownField().getFirst()->getBounds();

    graduations.setBounds (cursorBounds);
    getXAxis().setBounds (getValueArea());

    for (auto* display : displays)
        display->setBounds (cursorBounds);

    valueAreaChanged();

    // With the default limit, a container of 226 has controls and one of 225 has none. Empty
    // bounds also keep the controls from covering any numbers.
    if (ResponsiveDesign::getContainerHeight (*this) >= containerHeightForControls)
        layOutControls();
    else
        for (auto* control : controls.getChildren())
            control->setBounds ({});

    // Comes last because it reads the bounds that the controls have just been given.
    hideCoveredNumbers();
}

void VoiceArea::hideCoveredNumbers()
{
    juce::RectangleList<int> covered;

    // A slider is only a thin line.
    for (auto* control : controls.getChildren())
        if (dynamic_cast<Slider*> (control) == nullptr)
            covered.add (getYAxis().getLocalArea (this, control->getBounds()));

    // The corner that both axes have numbers in goes to the horizontal one.
    if (const auto& text = getXAxis().getSettings().text; text.show)
        covered.add (getXAxis().getBounds().removeFromBottom (juce::roundToInt (text.fontHeight + text.marginY)));

    getYAxis().setCoveredAreas (covered);

    // The rectangles are in the first vertical axis's coordinates, so sharing them relies on both
    // axes having the same origin.
    if (secondField != nullptr)
        getSecondYAxis().setCoveredAreas (covered);
}

std::vector<Cursors*> VoiceArea::getFields()
{
    if (secondField == nullptr)
        return { &firstField };

    return { &firstField, secondField.get() };
}

void VoiceArea::showChosenField()
{
    // Adding the layer to another field takes it away from its former parent, so one set of
    // controls serves both fields.
    getShownField().addAndMakeVisible (controls);

    for (auto* field : getFields())
        field->setVisible (field == &getShownField());

    if (secondField != nullptr)
        graduations.setSecondaryActive (showsSecondField());

    shownFieldChanged();
}

void VoiceArea::updateColours()
{
    const auto getSpread = [this] (size_t voice)
    {
        // The list is either empty or has an entry for each voice; the index is not checked. It is
        // a span, so the identifiers must outlive this object.
        const auto own = voiceSpreads.empty() ? 0.0f : document.getParameter (voiceSpreads[voice]).getRealValue();
        // A spread of 0.8 with 0.5 of the voice's own gives 1, and 0.3 with -0.5 gives 0.
        return std::clamp (document.getParameter (spread).getRealValue() + own, 0.0f, 1.0f);
    };

    for (auto* field : getFields())
        field->colourByChannels (getSpread);

    // Runs after the colouring, so the settings hold the new colours. The voice is the cursor's
    // index in the whole field, not its place among the visible ones.
    for (auto* cursor : firstField.getVisibleCursors())
        voiceColourChanged (static_cast<size_t> (firstField.indexOf (cursor)), cursor->getSettings().colour);
}

juce::OwnedArray<Cursor> makeVoiceCursors (Document& document, const juce::String& noun,
                                           std::span<const juce::Identifier> x, std::span<const juce::Identifier> y,
                                           std::span<const juce::Identifier> size,
                                           std::span<const juce::Identifier> active)
{
    // The length of x decides how many cursors there are, so the other lists must be at least as
    // long.
    return makeCursors (x.size(), noun,
                        [&] (size_t voice)
                        {
                            return std::make_unique<Cursor> (Cursor::Settings(), document, x[voice], y[voice],
                                                             size[voice], active[voice]);
                        });
}
} // namespace kiv
