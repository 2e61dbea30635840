/*
 * Wires the status bar's file buttons to the processor's file manager, and adds a button bound to
 * the bypass parameter.
 */
#include "plugin/StatusBarComponent.h"

#include "widgets/Icons.h"

namespace plugin
{
StatusBarComponent::StatusBarComponent (Processor& processor)
    : StatusBar (processor, processor.commandManager, processor.loadMeter),
      bypassButton (*processor.getBypassParameter(), kiv::Button::Settings::icon (4), kiv::icons::bypass())
{
    auto& files = processor.fileManager;
    openButton.onClick = [&files] { files.askUserToLoadState(); };
    saveAsButton.onClick = [&files] { files.askUserToSaveState(); };
    newButton.onClick = [&files] { files.resetToInitialState(); };

    addAndMakeVisible (bypassButton);
}

void StatusBarComponent::resized()
{
    // Cuts go from the right: 35 for the corner, 25 for the button and 20 as a gap, so the rest
    // ends 80 pixels short.
    auto area = layOutLeftEnd();
    area.removeFromRight (resizeCornerSize);
    bypassButton.setBounds (area.removeFromRight (25));
    area.removeFromRight (20);
    layOutRest (area, 5);
}
} // namespace plugin
