#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** The colours, the default typeface and the drawing of JUCE's own widgets.

    Four shared instances differ in their shade of background. They are made on first use and live until JUCE
    shuts down. Message thread only.
*/
struct LookAndFeel : juce::LookAndFeel_V4
{
    explicit LookAndFeel (const ColourScheme& scheme);

    /** The top-level windows install this one as JUCE's default, which also makes Lato the default typeface. */
    static LookAndFeel& getWindowInstance();

    /** For call-out boxes and dialogs. */
    static LookAndFeel& getCallOutInstance();

    /** For the sidebar and the modulation frames. */
    static LookAndFeel& getEditorInstance();

    /** For the unit frames and the selectors. */
    static LookAndFeel& getSelectorInstance();

    /** Replaces the scheme and every colour derived from it. The caller tells the components. */
    void applyColourScheme (const ColourScheme& scheme);

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Font getLabelFont (juce::Label&) override;

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isVertical,
                        int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    int getMinimumScrollbarThumbSize (juce::ScrollBar&) override;
    juce::Path getTickShape (float height) override;
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isHighlighted,
                               bool isDown) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool, int, int, int, int, juce::ComboBox&) override;
    void drawProgressBar (juce::Graphics&, juce::ProgressBar&, int width, int height, double progress,
                          const juce::String& text) override;
    void drawStretchableLayoutResizerBar (juce::Graphics&, int width, int height, bool isVerticalBar, bool isMouseOver,
                                          bool isMouseDragging) override;
    void drawLasso (juce::Graphics&, juce::Component& lasso) override;

    void drawPopupMenuBackgroundWithOptions (juce::Graphics&, int width, int height,
                                             const juce::PopupMenu::Options&) override;
    void drawMenuBarBackground (juce::Graphics&, int, int, bool, juce::MenuBarComponent&) override {}
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;
    void drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics&, const juce::Path&, juce::Image& shadow) override;

    void drawCornerResizer (juce::Graphics&, int width, int height, bool, bool) override;
    void drawResizableFrame (juce::Graphics&, int, int, const juce::BorderSize<int>&) override {}
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int, int, int, int, const juce::Image*,
                                     bool) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarWidth,
                                        int titleBarHeight, juce::Button* minimise, juce::Button* maximise,
                                        juce::Button* close, bool onLeft) override;

private:
    juce::Colour getSchemeColour (ColourScheme::UIColour);
};
} // namespace kiv::common
