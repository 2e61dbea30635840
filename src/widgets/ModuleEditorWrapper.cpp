/*
 * Keeps a module's editor in step with its processor. The module announces each change: the old
 * editor is deleted before the processor goes, and a new one is built, hooked up and laid out when
 * the next arrives. Sizes travel both ways, from the frame to the editor in setContentBounds() and
 * back when the editor resizes itself.
 */
#include "widgets/ModuleEditorWrapper.h"

namespace kiv
{
ModuleEditorWrapper::ModuleEditorWrapper (ModuleProcessorWrapper& shownModule)
    : juce::AudioProcessorEditor (shownModule), moduleWrapper (shownModule)
{
    unsupportedLayoutLabel.setJustificationType (juce::Justification::centred);
    container.addChildComponent (unsupportedLayoutLabel);
    addAndMakeVisible (container);
    moduleWrapper.addModuleListener (this);

    // Catches up with what happened before the listener was added. The calls are qualified because
    // virtual dispatch in a constructor does not reach a derived class.
    if (auto* moduleProcessor = moduleWrapper.getModuleProcessor())
        ModuleEditorWrapper::processorChanged (*moduleProcessor);
    else if (moduleWrapper.isLayoutUnsupported())
        ModuleEditorWrapper::layoutUnsupported();
}

ModuleEditorWrapper::~ModuleEditorWrapper()
{
    // Unregistering comes first, so that no notice arrives while the editor is being torn down.
    moduleWrapper.removeModuleListener (this);
    moduleWrapper.editorBeingDeleted (this);
    ModuleEditorWrapper::processorWillChange();
}

void ModuleEditorWrapper::resized() { setContentBounds (getLocalBounds()); }

void ModuleEditorWrapper::setContentBounds (juce::Rectangle<int> bounds)
{
    // The container first: the editor's layout depends on its height.
    container.setBounds (bounds);
    unsupportedLayoutLabel.setBounds (container.getLocalBounds());

    if (moduleEditor != nullptr)
        moduleEditor->setBounds (container.getLocalBounds());
}

void ModuleEditorWrapper::processorWillChange()
{
    if (moduleEditor != nullptr)
        moduleEditor->removeComponentListener (this);

    moduleEditor.reset();
}

void ModuleEditorWrapper::processorChanged (ModuleProcessor& moduleProcessor)
{
    // Must precede the emplace below, which replaces the channel infos that the old editor may
    // still refer to.
    ModuleEditorWrapper::processorWillChange();
    unsupportedLayoutLabel.setVisible (false);

    const auto settings = moduleWrapper.getSettings();
    // Enough channels for the wider side: 2 inputs and 6 outputs give 6.
    channelInfos.emplace (std::max (settings.numInputs, settings.numOutputs));

    if (const auto& createEditor = moduleWrapper.getDescription().createEditor)
        moduleEditor = createEditor (moduleProcessor, *channelInfos);

    if (moduleEditor != nullptr)
    {
        container.addAndMakeVisible (*moduleEditor);
        moduleEditor->addComponentListener (this);
    }

    resized();
}

void ModuleEditorWrapper::layoutUnsupported()
{
    unsupportedLayoutLabel.setVisible (true);
    resized();
}

void ModuleEditorWrapper::componentMovedOrResized (juce::Component& component, bool, bool wasResized)
{
    // Setting a size the frame already has does nothing, which ends the exchange between frame and
    // editor.
    if (wasResized && &component == moduleEditor.get())
        setSize (component.getWidth(), component.getHeight());
}
} // namespace kiv
