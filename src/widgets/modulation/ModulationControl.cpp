/*
 * Shows one link as a row in which its scale can be edited, its source found and the link removed.
 * Edits go to the link's scale with the document's undo manager. The bullseye searches the
 * component tree for the source's handle each time it is entered or clicked, then draws a wire
 * from that handle or calls its reveal function. Removal is posted as a message, because it
 * destroys the row that asked for it.
 */
#include "widgets/modulation/ModulationControl.h"

#include "core/text/Formatting.h"
#include "core/text/Utf8.h"
#include "widgets/Icons.h"
#include "widgets/controls/OverlayParent.h"
#include "widgets/modulation/ModulationHandle.h"

namespace kiv
{
namespace
{
Slider::Settings makeRangeSettings()
{
    auto settings = Slider::Settings::bar (Orientation::horizontal, 0.3f);
    settings.inlineLabel = true;
    return settings;
}

Slider::Scale makeRangeScale()
{
    // Text is a hundred times the value, so typing 50 gives 0.5. The other way, 0.1234 becomes
    // 123.4, rounds to 123 and is formatted as 12.3.
    return { .range = { -2.0f, 2.0f, 0.0f, 0.5f, true },
             .defaultValue = 1.0f,
             .textToValue = [] (const juce::String& text) { return static_cast<float> (text.getDoubleValue() * 0.01); },
             .valueToText = [] (float scale)
             { return formatWithFewestDecimals (std::round (scale * 1000.0f) / 10.0f, 1, 0.0f) + "%"; },
             .origin = 0.5f,
             .specialValues = { -1.0f, 0.0f, 1.0f } };
}

// Searches depth first and returns the first handle whose source is the same object, so equal
// display names do not matter.
ModulationHandle* findHandleIn (juce::Component& parent, const ModulationSource& source)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* handle = dynamic_cast<ModulationHandle*> (child);
            handle != nullptr && &handle->getSource() == &source)
            return handle;

        if (auto* nested = findHandleIn (*child, source))
            return nested;
    }

    return nullptr;
}
} // namespace

ModulationControl::ModulationControl (ModulatedParameter::Link& shownLink)
    : link (shownLink),
      rangeSlider (makeRangeSettings(), link.scale, makeRangeScale(), link.parameter.getDocument().getUndoManager(),
                   link.source.getDisplayName()),
      disconnectButton ("Disconnect " + link.source.getDisplayName(), Button::Settings::icon(), icons::close())
{
    rangeSlider.setColour (juce::Slider::trackColourId, link.source.getColour());
    updateRangeTooltip();
    disconnectButton.onClick = [this] { disconnectLater(); };

    addAndMakeVisible (bullseye);
    addAndMakeVisible (rangeSlider);
    addAndMakeVisible (disconnectButton);
    // The children take the pointer's events where they cover the row, so the row listens to
    // itself with nested children included.
    addMouseListener (this, true);
}

ModulationControl::~ModulationControl() { removeMouseListener (this); }

void ModulationControl::mouseEnter (const juce::MouseEvent&) { updateRangeTooltip(); }

void ModulationControl::updateRangeTooltip()
{
    rangeSlider.setTooltip (link.source.getDisplayName() + utf8 (" modulation range |[⇧ precision]|"));
}

void ModulationControl::disconnectLater()
{
    // Removing the link deletes this row, and with it the button that is still handling its click.
    juce::MessageManager::callAsync (
        [weakLink = juce::WeakReference<ModulatedParameter::Link> (&link)]
        {
            // The link can be removed by other means before the message runs, and then nothing is
            // left to do.
            if (weakLink != nullptr)
                weakLink->parameter.disconnect (*weakLink, true);
        });
}

void ModulationControl::resized()
{
    // A row 180 wide and 25 high leaves 20 above the gap: two squares of 20, a space of 5 and a
    // margin of 2, so the slider gets 133.
    auto row = getLocalBounds().withTrimmedBottom (gapBelow);
    bullseye.setBounds (row.removeFromLeft (row.getHeight()));
    row.removeFromLeft (5);
    disconnectButton.setBounds (row.removeFromRight (row.getHeight()));
    rangeSlider.setBounds (row.withTrimmedRight (2));
}

ModulationControl::Bullseye::Bullseye (ModulatedParameter::Link& shownLink) : link (shownLink) {}

ModulationControl::Bullseye::~Bullseye() = default;

juce::String ModulationControl::Bullseye::getTooltip()
{
    return "*" + link.source.getDisplayName() + "*    |[click to reveal]|";
}

ModulationHandle* ModulationControl::Bullseye::findHandle() const
{
    auto* editor = findOverlayParent (*this);
    return editor != nullptr ? findHandleIn (*editor, link.source) : nullptr;
}

void ModulationControl::Bullseye::mouseEnter (const juce::MouseEvent&)
{
    if (auto* handle = findHandle())
    {
        hoverWire = std::make_unique<ModulationWire> (link.source.getColour(), ModulationWire::linkOpacity, *handle);
        hoverWire->addDestination (*this);
        // Must follow addDestination, which sets the label from its destination. A bullseye is no
        // ModulatableControl, so that would leave the wire without a label.
        hoverWire->setLabelCount (link.parameter.getActiveReaderCount());
    }
}

void ModulationControl::Bullseye::mouseExit (const juce::MouseEvent&) { hoverWire.reset(); }

void ModulationControl::Bullseye::mouseUp (const juce::MouseEvent& event)
{
    // A drag that ends here is not a click, and a handle may have been made without a reveal
    // function.
    if (auto* handle = findHandle(); handle != nullptr && ! event.mouseWasDraggedSinceMouseDown())
        juce::NullCheckedInvocation::invoke (handle->onReveal);
}

void ModulationControl::Bullseye::paint (juce::Graphics& g)
{
    ModulationHandle::paintDisc (g, getLocalBounds().toFloat(), link.source.getColour());
}
} // namespace kiv
