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
    fitEditorInto (area);
}

void MainContentComponent::fitEditorInto (juce::Rectangle<int> area)
{
    // A window manager may make the window smaller than the editor can be, whatever the window asks for. The editor
    // is then drawn smaller, rather than cut off together with the status bar.
    auto scale = 1.0f;

    if (const auto* limits = editor->getConstrainer())
        scale =
            std::min ({ scale, static_cast<float> (area.getWidth()) / static_cast<float> (limits->getMinimumWidth()),
                        static_cast<float> (area.getHeight()) / static_cast<float> (limits->getMinimumHeight()) });

    scale = std::max (scale, smallestScale);
    editor->setTransform (scale < 1.0f ? juce::AffineTransform::scale (scale) : juce::AffineTransform());
    editor->setBoundsConstrained (area.toFloat().transformedBy (editor->getTransform().inverted()).toNearestInt());
}

void MainContentComponent::componentMovedOrResized (juce::Component&, bool, bool)
{
    // An editor drawn smaller takes its size from the window, not the other way round.
    if (! editor->isTransformed())
        setSize (editor->getWidth(), editor->getHeight() + statusBar.getHeight());
}
} // namespace app
