/*
 * Connects the status bar's buttons to the program and fits the settings button into the layout of
 * the base class. The file buttons trigger commands, while the settings button opens its panel
 * directly.
 */
#include "app/StatusBarComponent.h"

#include "app/CommandIds.h"
#include "app/SettingsComponent.h"
#include "core/text/Utf8.h"
#include "widgets/Icons.h"

namespace app
{
using kiv::utf8;

StatusBarComponent::StatusBarComponent (ProcessorHolder& holder)
    : StatusBar (holder.processor, holder.commandManager, holder.loadMeter),
      settingsButton (utf8 ("Show application settings    |[⌘ ,]|"), kiv::Button::Settings::icon(),
                      kiv::icons::settings())
{
    const auto bind = [&holder] (kiv::Button& button, juce::CommandID command, const juce::String& keys)
    {
        // The false keeps the framework from writing a tooltip of its own over the one set next.
        button.setCommandToTrigger (&holder.commandManager, command, false);
        button.setTooltip (button.getName() + "    |[" + keys + "]|");
    };

    bind (openButton, commands::open, utf8 ("⌘ O"));
    bind (saveAsButton, commands::saveAs, utf8 ("⇧ ⌘ S"));
    bind (newButton, commands::newDocument, utf8 ("⌘ N"));

    // The holder is captured by reference, so it must outlive this component.
    settingsButton.onClick = [this, &holder] { SettingsComponent::launch (holder, settingsButton); };
    addAndMakeVisible (settingsButton);
}

void StatusBarComponent::resized()
{
    constexpr int gap = 10;

    // The base class takes its left end first, and layOutRest() gets only what the settings button
    // and the margins leave.
    auto area = layOutLeftEnd();
    settingsButton.setBounds (area.removeFromLeft (buttonWidth));
    area.removeFromLeft (gap);
    area.removeFromRight (5);
    layOutRest (area, gap);
}
} // namespace app
