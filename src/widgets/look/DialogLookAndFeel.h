#pragma once

#include "widgets/look/LookAndFeel.h"

namespace kiv::common
{
/** Extends the look to JUCE's alerts, and to the file chooser that it shows on a desktop which has none of its own.
    The shared instances are of this type. Message thread only.
*/
struct DialogLookAndFeel final : LookAndFeel
{
    using kiv::common::LookAndFeel::LookAndFeel;

    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType, int numButtons,
                                          juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>&, juce::TextLayout&) override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    int getAlertWindowButtonHeight() override;
    juce::Array<int> getWidthsForTextButtons (juce::AlertWindow&, const juce::Array<juce::TextButton*>&) override;

    void drawResizableWindowBorder (juce::Graphics&, int width, int height, const juce::BorderSize<int>&,
                                    juce::ResizableWindow&) override;
    void layoutFileBrowserComponent (juce::FileBrowserComponent&, juce::DirectoryContentsDisplayComponent*,
                                     juce::FilePreviewComponent*, juce::ComboBox* pathBox, juce::TextEditor* nameBox,
                                     juce::Button* upButton) override;
    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File&, const juce::String& name,
                             juce::Image*, const juce::String& size, const juce::String& time, bool isFolder,
                             bool isSelected, int, juce::DirectoryContentsDisplayComponent&) override;
};
} // namespace kiv::common
