#include "app/MainContentComponent.h"

#include "app/SettingsComponent.h"
#include "editor/CallOut.h"

namespace app
{
MainContentComponent::MainContentComponent (ProcessorHolder& processorHolder)
    : holder (processorHolder),
      editor (holder.processor.createEditorIfNeeded()),
      statusBar (holder),
      mappingsWindowOpener (holder.processor, *editor, statusBar.mappingsButton)
{
    addAndMakeVisible (*editor);
    addAndMakeVisible (statusBar);
    editor->addComponentListener (this);
    setSize (editor->getWidth(), editor->getHeight());

    // The notice waits until the window is up.
    if (holder.muteInputValue.getValue())
        juce::MessageManager::callAsync (
            [self = SafePointer (this)]
            {
                if (self != nullptr)
                    self->showMuteNotification();
            });
}

MainContentComponent::~MainContentComponent()
{
    editor->removeComponentListener (this);
    holder.processor.editorBeingDeleted (editor.get());
}

void MainContentComponent::showSettings() { SettingsComponent::launch (holder, statusBar.settingsButton); }

void MainContentComponent::showMuteNotification()
{
    kiv::common::showCallOut (std::make_shared<MuteNotification> (holder.muteInputValue), statusBar.settingsButton);
}

void MainContentComponent::resized()
{
    auto area = getLocalBounds();
    statusBar.setBounds (area.removeFromBottom (StatusBarComponent::height));
    editor->setBoundsConstrained (area);
}

void MainContentComponent::componentMovedOrResized (juce::Component&, bool, bool)
{
    setSize (editor->getWidth(), editor->getHeight() + statusBar.getHeight());
}
} // namespace app
