/*
 * Supplies the palette, fonts and flat drawing of the stock JUCE widgets, title bars included.
 * Four instances, each with its own pair of backgrounds, sit in one singleton that is made on
 * first use. A scheme enters through one function that stores it and registers the widget colours
 * derived from it; the drawing methods then read either those registered colours or the scheme
 * itself. Button, menu and combo box text has one fixed height, whatever the widget's size.
 */
#include "widgets/look/LookAndFeel.h"

#include "widgets/look/DialogLookAndFeel.h"
#include "widgets/look/DocumentWindowButton.h"
#include "widgets/look/Fonts.h"

namespace kiv::common
{
namespace
{
using Scheme = juce::LookAndFeel_V4::ColourScheme;

constexpr float textHeight = 14.0f;
// Black at 0x4c of 0xff, about 30% opaque, so the popup menu's border and the call-out's shadow
// darken what lies beneath.
const juce::Colour shade { 0x4c000000 };

Scheme makeScheme (juce::uint32 background, juce::uint32 menuBackground)
{
    constexpr juce::uint32 outline = 0xff959595, text = 0xffffffff, fill = 0xff3782aa;
    // The order is fixed by JUCE: window, widget and menu background, outline, default text,
    // default fill, highlighted text, highlighted fill, menu text. Window and widgets share one
    // background.
    return { background, background, menuBackground, outline, text, fill, text, fill, text };
}

/** Not statics: a host may shut JUCE down and start it again without unloading the plug-in. */
struct SharedLooks : juce::DeletedAtShutdown
{
    // Without this the singleton pointer would outlive the object, and the next getInstance()
    // would return a deleted one.
    ~SharedLooks() override { clearSingletonInstance(); }

    DialogLookAndFeel window { makeScheme (0xff1a1d1d, 0xff414345) };
    DialogLookAndFeel callOut { makeScheme (0xff141616, 0xff2e3133) };
    DialogLookAndFeel editor { makeScheme (0xff242728, 0xff2e3133) };
    DialogLookAndFeel selector { makeScheme (0xff2e3133, 0xff414345) };

    // The false lets the object be made again after its deletion, which a restart of JUCE within
    // the same process needs.
    JUCE_DECLARE_SINGLETON_INLINE (SharedLooks, false)
};

juce::Font makePlainFont() { return juce::FontOptions (textHeight); }

juce::Colour withAlphaByte (juce::Colour colour, int alpha)
{
    // withAlpha has a byte and a float overload, so a plain int would be ambiguous. The cast picks
    // the byte one, where 255 rather than 1.0 is opaque.
    return colour.withAlpha (static_cast<juce::uint8> (alpha));
}
} // namespace

LookAndFeel::LookAndFeel (const ColourScheme& scheme)
{
    applyColourScheme (scheme);
    setDefaultSansSerifTypeface (getTypeface (Lato::regular));

    // Squeezed text reads worse than shortened text.
    juce::Font::setDefaultMinimumHorizontalScaleFactor (0.99f);
}

LookAndFeel& LookAndFeel::getWindowInstance() { return SharedLooks::getInstance()->window; }

LookAndFeel& LookAndFeel::getCallOutInstance() { return SharedLooks::getInstance()->callOut; }

LookAndFeel& LookAndFeel::getEditorInstance() { return SharedLooks::getInstance()->editor; }

LookAndFeel& LookAndFeel::getSelectorInstance() { return SharedLooks::getInstance()->selector; }

// setColourScheme has to come first: it resets JUCE's own widget colours from the scheme, and
// would overwrite the ones set below if it ran after them.
void LookAndFeel::applyColourScheme (const ColourScheme& scheme)
{
    setColourScheme (scheme);

    const auto widget = scheme.getUIColour (Scheme::widgetBackground);
    const auto menu = scheme.getUIColour (Scheme::menuBackground);
    const auto outline = scheme.getUIColour (Scheme::outline);
    const auto text = scheme.getUIColour (Scheme::defaultText);

    setColour (juce::Slider::backgroundColourId, menu);
    setColour (juce::Slider::trackColourId, scheme.getUIColour (Scheme::defaultFill));
    // Shifts the text colour a fifth of the way towards black or white, whichever contrasts, so
    // white text gives a light grey thumb.
    setColour (juce::Slider::thumbColourId, text.contrasting (0.2f));
    setColour (juce::ListBox::textColourId, text);
    setColour (juce::TableHeaderComponent::backgroundColourId, menu);
    setColour (juce::TableHeaderComponent::textColourId, text);
    setColour (juce::ScrollBar::backgroundColourId, widget);
    setColour (juce::ScrollBar::thumbColourId, withAlphaByte (outline, 0x4c));
    setColour (juce::DrawableButton::backgroundColourId, widget);
    setColour (juce::DrawableButton::backgroundOnColourId, widget.brighter (0.3f));
    setColour (juce::DrawableButton::textColourId, outline);
    setColour (juce::DrawableButton::textColourOnId, text);
    setColour (juce::ProgressBar::backgroundColourId, menu);
}

// Reads the scheme at the time of painting, so what is drawn with it follows a new scheme without
// a registered colour of its own.
juce::Colour LookAndFeel::getSchemeColour (ColourScheme::UIColour colour)
{
    return getCurrentColourScheme().getUIColour (colour);
}

juce::Font LookAndFeel::getTextButtonFont (juce::TextButton&, int) { return makePlainFont(); }

juce::Font LookAndFeel::getPopupMenuFont() { return makePlainFont(); }

juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox&) { return makePlainFont(); }

juce::Font LookAndFeel::getLabelFont (juce::Label& label)
{
    const auto font = label.getFont();
    // A label whose font equals the plain 15-high one counts as never having been given a font,
    // and gets the shared height with slightly wider spacing. A label set to exactly that font on
    // purpose can't be told apart; other fonts pass through unchanged.
    const auto isUntouched = font == juce::Font (juce::FontOptions (15.0f));
    return isUntouched ? font.withHeight (textHeight).withExtraKerningFactor (0.01f) : font;
}

void LookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height,
                                 bool isVertical, int thumbStart, int thumbSize, bool isMouseOver, bool)
{
    constexpr auto cornerSize = 3.0f, lineThickness = 1.5f;
    // thumbStart and thumbSize run along the bar, so they replace y and height in a vertical bar,
    // x and width in a horizontal one. The track around the thumb is left unpainted.
    const auto bounds = isVertical ? juce::Rectangle (x, thumbStart, width, thumbSize)
                                   : juce::Rectangle (thumbStart, y, thumbSize, height);
    // The outline is centred on the edge of this rectangle and reaches 0.75 beyond it, so the
    // inset of 1.5 keeps it from being cut off.
    const auto thumb = bounds.toFloat().reduced (lineThickness);
    const auto outline = bar.findColour (juce::ScrollBar::thumbColourId);

    g.setColour (bar.findColour (juce::ScrollBar::backgroundColourId));
    g.fillRoundedRectangle (thumb, cornerSize);
    g.setColour (isMouseOver ? outline : outline.darker (0.4f));
    g.drawRoundedRectangle (thumb, cornerSize, lineThickness);
}

int LookAndFeel::getMinimumScrollbarThumbSize (juce::ScrollBar& bar)
{
    // The bar's thickness is the limit, so a thumb in a bar 8 by 200 is never asked to be shorter
    // than 8.
    return std::min (bar.getWidth(), bar.getHeight());
}

juce::Path LookAndFeel::getTickShape (float height)
{
    juce::Path tick;
    // Both arms start at the low point (0, 1), as y grows downwards: the long one rises to the
    // right, the short one to the left.
    tick.addLineSegment ({ 0.0f, 1.0f, 1.0f, 0.0f }, 0.1f);
    tick.addLineSegment ({ 0.0f, 1.0f, -0.5f, 0.5f }, 0.1f);
    // The squeeze has to precede the fit, which keeps proportions and so preserves the narrower
    // form.
    tick.applyTransform (juce::AffineTransform::scale (0.7f, 1.0f));
    tick.scaleToFit (0.0f, 0.0f, height, height, true);
    return tick;
}

void LookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& colour,
                                        bool isHighlighted, bool isDown)
{
    // The two brightenings add up: a button that is both pointed at and pressed is lighter than
    // one that is only pointed at.
    const auto hovered = isHighlighted ? colour.brighter (0.05f) : colour;
    auto bounds = button.getLocalBounds();

    g.setColour (isDown ? hovered.brighter (0.1f) : hovered);
    g.fillRect (bounds);

    g.setColour (getSchemeColour (Scheme::outline));
    // Each strip is cut off the remaining bounds, so the next edge starts beside it and no corner
    // is filled twice.
    g.fillRect (bounds.removeFromTop (1));
    g.fillRect (bounds.removeFromLeft (1));

    // A connected neighbour draws the shared edge.
    if (! button.isConnectedOnBottom())
        g.fillRect (bounds.removeFromBottom (1));

    if (! button.isConnectedOnRight())
        g.fillRect (bounds.removeFromRight (1));
}

void LookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRect (box.getLocalBounds());
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (box.getLocalBounds());

    // The point of the arrow. A box 100 by 24 puts it at (86, 15), with the arms starting at (81,
    // 10) and (91, 10).
    const auto tip = juce::Point (width - 14, height / 2 + 3).toFloat();
    juce::Path chevron;
    chevron.startNewSubPath (tip.translated (-5.0f, -5.0f));
    chevron.lineTo (tip);
    chevron.lineTo (tip.translated (5.0f, -5.0f));

    // Replaces the colour's own alpha: about 90% opaque when enabled, 20% when disabled.
    g.setColour (withAlphaByte (box.findColour (juce::ComboBox::arrowColourId), box.isEnabled() ? 0xe6 : 0x33));
    g.strokePath (chevron, juce::PathStrokeType (1.0f));
}

void LookAndFeel::drawProgressBar (juce::Graphics& g, juce::ProgressBar& bar, int width, int height, double progress,
                                   const juce::String& text)
{
    // Only the linear style is drawn here, and without its text; the circular one keeps JUCE's
    // drawing.
    if (bar.getResolvedStyle() == juce::ProgressBar::Style::circular)
    {
        LookAndFeel_V4::drawProgressBar (g, bar, width, height, progress, text);
        return;
    }

    const auto bounds = bar.getLocalBounds().toFloat();
    const auto cornerSize = bounds.getHeight() / 2.0f;
    juce::Path track;
    track.addRoundedRectangle (bounds, cornerSize);

    g.setColour (bar.findColour (juce::ProgressBar::backgroundColourId));
    g.fillPath (track);

    // JUCE uses a negative progress for work of unknown length, which therefore shows the bare
    // track, as zero does.
    if (progress <= 0.0)
        return;

    const juce::Graphics::ScopedSaveState state (g);
    const auto colour = bar.findColour (juce::ProgressBar::foregroundColourId);
    // A short fill is narrower than the track's round end and would stick out at its corners, so
    // it is clipped to the track. The saved state undoes the clip afterwards.
    g.reduceClipRegion (track);
    // The gradient spans the whole bar, not the filled part, so a given spot keeps its colour as
    // progress grows. At 0.5 in a bar 200 wide, the fill ends at 100, halfway through the
    // gradient.
    g.setGradientFill (
        juce::ColourGradient::horizontal (colour.darker (0.5f), 0.0f, colour, static_cast<float> (width)));
    g.fillRoundedRectangle (bounds.withWidth (static_cast<float> (progress) * bounds.getWidth()), cornerSize);
}

void LookAndFeel::drawStretchableLayoutResizerBar (juce::Graphics& g, int width, int height, bool isVerticalBar,
                                                   bool isMouseOver, bool isMouseDragging)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();
    // The grip is a quarter as thick as the bar and ten times as long as it is thick: a vertical
    // bar 8 wide gets a pill of 2 by 20.
    const auto thickness = (isVerticalBar ? bounds.getWidth() : bounds.getHeight()) / 4.0f;
    const auto length = 10.0f * thickness;
    const auto pill = isVerticalBar ? bounds.withSizeKeepingCentre (thickness, length)
                                    : bounds.withSizeKeepingCentre (length, thickness);

    g.setColour (withAlphaByte (getSchemeColour (Scheme::defaultText), isMouseOver || isMouseDragging ? 0x99 : 0x33));
    g.fillRoundedRectangle (pill, thickness / 2.0f);
}

void LookAndFeel::drawLasso (juce::Graphics& g, juce::Component& lasso)
{
    constexpr float dashes[] { 4.0f, 4.0f };
    juce::Path frame, dashed;
    frame.addRectangle (lasso.getLocalBounds());
    // The result is the outline of the separate dashes, which is why it is filled below rather
    // than stroked. The line is centred on the component's edge, so its outer half is clipped
    // away.
    juce::PathStrokeType (2.0f).createDashedStroke (dashed, frame, dashes, juce::numElementsInArray (dashes));

    g.setColour (lasso.findColour (juce::LassoComponent<juce::Component*>::lassoOutlineColourId));
    g.fillPath (dashed);
}

void LookAndFeel::drawPopupMenuBackgroundWithOptions (juce::Graphics& g, int width, int height,
                                                      const juce::PopupMenu::Options&)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (shade);
    g.drawRect (0, 0, width, height);
}

void LookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    constexpr auto maximumWidth = 400.0f;
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRect (bounds);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRect (bounds.reduced (0.5f));

    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, makePlainFont(), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    // Wraps at 400 and evens out the lines, so that a long text doesn't end in one stray word.
    layout.createLayoutWithBalancedLineLengths (attributed, maximumWidth);
    layout.draw (g, bounds);
}

void LookAndFeel::drawCallOutBoxBackground (juce::CallOutBox& box, juce::Graphics& g, const juce::Path& path,
                                            juce::Image& shadow)
{
    // The image belongs to the caller and comes back on later paints, so the costly blur is
    // rendered just when it is null. It covers the whole box, which lets it be drawn at the
    // origin.
    if (shadow.isNull())
    {
        shadow = { juce::Image::ARGB, box.getWidth(), box.getHeight(), true };
        juce::Graphics shadowGraphics (shadow);
        juce::DropShadow (shade, 10, { 3, 3 }).drawForPath (shadowGraphics, path);
    }

    // Images are drawn with the context's current opacity, which must not be left over from an
    // earlier colour.
    g.setOpacity (1.0f);
    g.drawImageAt (shadow, 0, 0);
    g.setColour (box.findColour (juce::ResizableWindow::backgroundColourId).withMultipliedAlpha (0.9f));
    g.fillPath (path);
    g.setColour (box.findColour (juce::AlertWindow::outlineColourId));
    g.strokePath (path, juce::PathStrokeType (1.0f));
}

void LookAndFeel::drawCornerResizer (juce::Graphics& g, int width, int height, bool, bool)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();
    juce::Path corner;
    // Fills the lower right half of the square, with the right angle in the window's corner.
    corner.addTriangle (bounds.getTopRight(), bounds.getBottomRight(), bounds.getBottomLeft());

    g.setColour (getSchemeColour (Scheme::menuBackground));
    g.fillPath (corner);
}

void LookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics& g, int, int, int, int,
                                              const juce::Image*, bool)
{
    g.fillAll (getSchemeColour (Scheme::windowBackground));
}

juce::Button* LookAndFeel::createDocumentWindowButton (int buttonType)
{
    // Ownership passes to the calling window, as JUCE expects of this method. An unknown type
    // gives null.
    return DocumentWindowButton::create (buttonType).release();
}

void LookAndFeel::positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarWidth,
                                                 int titleBarHeight, juce::Button* minimise, juce::Button* maximise,
                                                 juce::Button* close, bool onLeft)
{
    constexpr auto maximumSide = 25;
    // The buttons are square, and a positive titleBarY is taken off their side so that the row
    // ends no lower than 25. With a height of 28 and a y of 4, the side is 25 - 4 = 21, ending at
    // 25. A y of 25 or more gives 0, not a negative size.
    const auto side = std::max (0, std::min (titleBarHeight, maximumSide) - std::max (0, titleBarY));
    juce::Rectangle row (titleBarX, titleBarY, titleBarWidth, side);

    // Close is placed first and so lies outermost. From left to right that reads close, minimise,
    // maximise on the left, and minimise, maximise, close on the right. A null button takes no
    // space.
    for (auto* button : { close, onLeft ? minimise : maximise, onLeft ? maximise : minimise })
        if (button != nullptr)
            button->setBounds (onLeft ? row.removeFromLeft (side) : row.removeFromRight (side));
}
} // namespace kiv::common
