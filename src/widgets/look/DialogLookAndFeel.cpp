/*
 * Draws alerts and file rows in the look's own fonts and icons, and corrects layouts that JUCE's
 * base classes have made. For an alert, createAlertWindow() has the base build the window and then
 * moves its buttons, while drawAlertBox() paints the background, icon and text. JUCE asks for the
 * fonts, button height and button widths itself. Both methods measure from the same margin, so the
 * text and the buttons stay in line only while they share it.
 */
#include "widgets/look/DialogLookAndFeel.h"

#include "widgets/Icons.h"
#include "widgets/look/Fonts.h"

namespace kiv::common
{
namespace
{
constexpr int alertMargin = 20;
constexpr int alertIconSize = 40;
constexpr int alertButtonHeight = 30;
constexpr int narrowestAlertButton = 80;
const juce::Colour warningColour { 0xffe8a33d };

void drawIcon (juce::Graphics& g, Icon icon, juce::Rectangle<int> area, juce::Colour colour)
{
    const auto drawable = icon();
    // Only the black parts take the colour, so an icon has to be drawn in black to be tinted.
    drawable->replaceColour (juce::Colours::black, colour);
    drawable->drawWithin (g, area.toFloat(), juce::RectanglePlacement::centred, 1.0f);
}

void drawAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, juce::Rectangle<int> area, juce::Colour accent)
{
    if (type == juce::MessageBoxIconType::WarningIcon)
        return drawIcon (g, icons::warning, area, warningColour);

    g.setColour (accent);
    // Half of the 3 pixel line falls outside the ellipse, so shrinking it by 2 keeps the ring
    // within the area.
    g.drawEllipse (area.toFloat().reduced (2.0f), 3.0f);
    // The letter is 0.65 * 40 = 26 pixels high. That follows the constant and not the area passed
    // in, so the two must agree.
    g.setFont (makeFont (Lato::black, 0.65f * alertIconSize));
    g.drawText (type == juce::MessageBoxIconType::QuestionIcon ? "?" : "i", area, juce::Justification::centred);
}

/** An alert gives its message away only as the end of what a screen reader says. */
juce::String getMessage (const juce::AlertWindow& alert)
{
    // For the title "Delete" and the description "Delete. Are you sure?" this gives "Are you
    // sure?". Without the title in front it gives an empty string.
    return alert.getDescription().fromFirstOccurrenceOf (alert.getName() + ". ", false, false);
}

/** Lets the user type a name at once. The dialog itself would keep the keyboard focus otherwise. */
void startInNameBox (juce::FileChooserDialogBox& dialog, juce::TextEditor& nameBox)
{
    dialog.setWantsKeyboardFocus (false);
    nameBox.setExplicitFocusOrder (1);
    // The box has the focus and so receives the Escape key, which must therefore close the dialog
    // from here. The result 0 stands for cancelling.
    nameBox.onEscapeKey = [&dialog] { dialog.exitModalState (0); };
}
} // namespace

juce::AlertWindow* DialogLookAndFeel::createAlertWindow (const juce::String& title, const juce::String& message,
                                                         const juce::String& button1, const juce::String& button2,
                                                         const juce::String& button3, juce::MessageBoxIconType icon,
                                                         int numButtons, juce::Component* associatedComponent)
{
    // Naming LookAndFeel_V2 passes over the override in LookAndFeel_V4. The base has already given
    // each button its width, which the loop below keeps.
    auto* alert = LookAndFeel_V2::createAlertWindow (title, message, button1, button2, button3, icon, numButtons,
                                                     associatedComponent);
    auto row = alert->getLocalBounds().reduced (alertMargin).removeFromBottom (alertButtonHeight);

    // Goes from the last button to the first, since the row is filled from the right. In a window
    // 400 wide, two buttons of 80 start at 300 and 210, and the first one added stands on the
    // left.
    for (int index = alert->getNumButtons(); --index >= 0;)
    {
        auto& button = *alert->getButton (index);
        button.setBounds (row.removeFromRight (button.getWidth()));
        row.removeFromRight (alertMargin / 2);
    }

    return alert;
}

void DialogLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>&,
                                      juce::TextLayout&)
{
    g.fillAll (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRect (alert.getLocalBounds());

    auto area = alert.getLocalBounds().reduced (alertMargin);

    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        // The icon takes a square at the top of its column. With the margin removed after it, the
        // text starts at 20 + 40 + 20 = 80; without an icon it starts at 20.
        drawAlertIcon (g, alert.getAlertType(), area.removeFromLeft (alertIconSize).withHeight (alertIconSize),
                       getCurrentColourScheme().getUIColour (ColourScheme::defaultFill));
        area.removeFromLeft (alertMargin);
    }

    // The alert's own layout would run off the edge of one whose size was set from outside.
    juce::AttributedString text;
    text.append (alert.getName(), getAlertWindowTitleFont());
    text.append ("\n\n" + getMessage (alert), getAlertWindowMessageFont());
    // This colours the text that is already there, so it has to follow both appends.
    text.setColour (alert.findColour (juce::AlertWindow::textColourId));

    juce::TextLayout layout;
    layout.createLayout (text, static_cast<float> (area.getWidth()));
    layout.draw (g, area.toFloat());
}

juce::Font DialogLookAndFeel::getAlertWindowTitleFont() { return makeFont (Lato::bold, 18.0f); }

juce::Font DialogLookAndFeel::getAlertWindowMessageFont() { return makeFont (Lato::regular, 15.0f); }

int DialogLookAndFeel::getAlertWindowButtonHeight() { return alertButtonHeight; }

juce::Array<int> DialogLookAndFeel::getWidthsForTextButtons (juce::AlertWindow& alert,
                                                             const juce::Array<juce::TextButton*>& buttons)
{
    auto widths = LookAndFeel_V4::getWidthsForTextButtons (alert, buttons);

    // Short captions are widened to 80, and wider buttons keep their width.
    for (auto& width : widths)
        width = std::max (width, narrowestAlertButton);

    return widths;
}

// A chooser has the background of the window under it, and only this line tells them apart.
void DialogLookAndFeel::drawResizableWindowBorder (juce::Graphics& g, int width, int height,
                                                   const juce::BorderSize<int>& border, juce::ResizableWindow& window)
{
    if (border.isEmpty())
        return;

    g.setColour (window.findColour (juce::AlertWindow::outlineColourId));
    g.drawRect (0, 0, width, height);
}

void DialogLookAndFeel::layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                                    juce::DirectoryContentsDisplayComponent* list,
                                                    juce::FilePreviewComponent* preview, juce::ComboBox* pathBox,
                                                    juce::TextEditor* nameBox, juce::Button* upButton)
{
    // The base sets the box's bounds afresh, so trimming them afterwards does not add up when the
    // browser is laid out again.
    LookAndFeel_V4::layoutFileBrowserComponent (browser, list, preview, pathBox, nameBox, upButton);

    // Its label stands to the left of it.
    constexpr int labelOverhang = 12;
    nameBox->setBounds (nameBox->getBounds().withTrimmedLeft (labelOverhang));
    // With no indent at the top, the justification alone centres the text vertically.
    nameBox->setIndents (nameBox->getLeftIndent(), 0);
    nameBox->setJustification (juce::Justification::centredLeft);

    // A browser that is not inside a chooser dialog keeps its usual focus and Escape key.
    if (auto* dialog = browser.findParentComponentOfClass<juce::FileChooserDialogBox>())
        startInNameBox (*dialog, *nameBox);
}

void DialogLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File&,
                                            const juce::String& name, juce::Image*, const juce::String& size,
                                            const juce::String& time, bool isFolder, bool isSelected, int,
                                            juce::DirectoryContentsDisplayComponent&)
{
    using List = juce::DirectoryContentsDisplayComponent;
    constexpr int gap = 6, timeWidth = 110, sizeWidth = 70, narrowestRowWithDetails = 400;

    if (isSelected)
        g.fillAll (findColour (List::highlightColourId));

    // The fainter shade comes from the chosen text colour, so the icon and details follow the
    // selection too.
    const auto colour = findColour (isSelected ? List::highlightedTextColourId : List::textColourId);
    const auto faint = colour.withMultipliedAlpha (0.7f);
    auto row = juce::Rectangle (width, height).reduced (gap, 0);

    drawIcon (g, isFolder ? icons::folder : icons::file, row.removeFromLeft (height).reduced (4), faint);
    row.removeFromLeft (gap);

    // Each strip is cut from what the last one left, so the time stands at the far right and the
    // size before it. In a row 400 wide and 24 high this leaves 388 - 24 - 6 - 110 - 70 = 178
    // pixels for the name. Narrower rows drop the details to give the name that space.
    if (! isFolder && width >= narrowestRowWithDetails)
    {
        g.setColour (faint);
        g.setFont (makeFont (Lato::regular, 12.0f));
        g.drawText (time, row.removeFromRight (timeWidth), juce::Justification::centredRight);
        g.drawText (size, row.removeFromRight (sizeWidth), juce::Justification::centredRight);
    }

    // The colour is set again because the details may have left the faint one in use.
    g.setColour (colour);
    g.setFont (makeFont (Lato::regular, 14.0f));
    g.drawText (name, row, juce::Justification::centredLeft);
}
} // namespace kiv::common
