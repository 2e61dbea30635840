#include "editor/mappings/MappingsWindowOpener.h"

#include "editor/CallOut.h"
#include "editor/mappings/MappingsWindow.h"

namespace kiv::common
{
/** A box lets go of its content a little after it closes, when the processor may be gone. This can be emptied sooner.
 */
struct MappingsWindowOpener::Content final : juce::Component
{
    Content (MainProcessor& owner, juce::Component& searchRoot)
        : window (std::in_place, owner.midiControls, owner.getAutomations(), searchRoot, owner.getUndoManager())
    {
        addAndMakeVisible (*window);
        setBounds (window->getBounds());
    }

    void resized() override
    {
        if (window)
            window->setBounds (getLocalBounds());
    }

    std::optional<MappingsWindow> window;
};

MappingsWindowOpener::MappingsWindowOpener (MainProcessor& mainProcessor, juce::Component& searchRoot,
                                            juce::Button& mappingsButton)
    : processor (mainProcessor), root (searchRoot), button (mappingsButton)
{
    button.onClick = [this] { showMappingsWindow(); };
    processor.midiControls.addLearnListener (this);
}

MappingsWindowOpener::~MappingsWindowOpener()
{
    processor.midiControls.removeLearnListener (this);
    button.onClick = nullptr;

    if (const auto shown = content.lock())
        shown->window.reset();

    if (box != nullptr)
        box->dismiss();
}

void MappingsWindowOpener::showMappingsWindow()
{
    constexpr auto retryIntervalMs = 50;

    // A box closes at once unless it is on the screen, which an editor that is still being opened is not.
    if (! button.isShowing())
        return retry.startTimer (retryIntervalMs);

    retry.stopTimer();

    if (box != nullptr)
        return;

    const auto shown = std::make_shared<Content> (processor, root);
    content = shown;
    box = &showCallOut (shown, button);
}
} // namespace kiv::common
