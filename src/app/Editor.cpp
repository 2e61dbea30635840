/*
 * Puts the main editor below a small margin and carries its divider position over from one editor
 * to the next through the processor's settings.
 */
#include "app/Editor.h"

#include "editor/shell/EditorSize.h"

namespace app
{
namespace
{
constexpr auto dividerKey = "modulationPaneHeight";
constexpr int topMargin = 10;
} // namespace

juce::AudioProcessorEditor* Processor::createEditor() { return new Editor (*this); }

// The members depend on their order: settings supplies the divider's value, and mainEditor is then
// given that same Value.
Editor::Editor (Processor& owner)
    : Opaque (owner),
      settings (owner.settings),
      dividerPosition (juce::var (settings.getValue (dividerKey))),
      mainEditor (owner, dividerPosition)
{
    addAndMakeVisible (mainEditor);
    setSize (mainEditor.getWidth(), mainEditor.getHeight());
    kiv::common::editorSize::applyLimits (*this);
}

Editor::~Editor() { settings.setValue (dividerKey, dividerPosition.toString()); }

void Editor::resized()
{
    auto area = getLocalBounds();
    area.removeFromTop (topMargin);
    mainEditor.setBounds (area);
}
} // namespace app
