/*
 * Paints a count over the icon of a button. setUnseenCount stores the count and paintOverChildren
 * reads it at the next repaint. The badge's outline and digits take the colour behind the button,
 * so they look cut out of the badge.
 */
#include "editor/recording/FilesButton.h"

#include "widgets/Icons.h"
#include "widgets/look/Fonts.h"

namespace kiv::common
{
FilesButton::FilesButton() : kiv::Button ("Show recorded files", Settings::icon (9), icons::menu()) {}

void FilesButton::setUnseenCount (int count)
{
    if (std::exchange (unseenCount, count) != count)
        repaint();
}

void FilesButton::paintOverChildren (juce::Graphics& g)
{
    kiv::Button::paintOverChildren (g);

    // A count below 1 leaves the plain icon. The parent is needed further down for its background
    // colour.
    if (unseenCount < 1 || getParentComponent() == nullptr)
        return;

    constexpr auto corner = 6.0f, outline = 1.5f;
    const auto font = makeFont (Lato::bold, 12.0f);
    const juce::String count (unseenCount);
    const auto textBox = getLocalBounds()
                             .reduced (9, 5)
                             .toFloat()
                             .removeFromRight (juce::GlyphArrangement::getStringWidth (font, count))
                             .withHeight (font.getHeight());
    const auto badge =
        textBox.withSizeKeepingCentre (std::max (textBox.getWidth(), textBox.getHeight()), textBox.getHeight())
            .expanded (outline);

    constexpr auto backgroundId = juce::ResizableWindow::backgroundColourId;
    // The parent's colour may be translucent, so it is laid over the button's own.
    const auto background = findColour (backgroundId).overlaidWith (getParentComponent()->findColour (backgroundId));
    const auto fill = findColour (juce::DrawableButton::textColourId);

    g.setColour (isMouseOver (true) ? fill.brighter (0.3f) : fill);
    g.fillRoundedRectangle (badge, corner);

    g.setColour (background);
    g.drawRoundedRectangle (badge, corner, outline);
    g.setFont (font);
    g.drawText (count, badge.translated (0.0f, -0.5f), juce::Justification::centred, false);
}
} // namespace kiv::common
