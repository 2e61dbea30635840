/*
 * Builds the plug-in's editor, lays out its parts and carries its size between the settings, the
 * patch and the window. The constructor takes the size from the settings, and the destructor
 * writes it back. Once a patch has loaded, each resize is also stored in the patch. A loaded
 * patch's size and loading errors both arrive through handleAsyncUpdate, which applies them on the
 * message thread.
 */
#include "plugin/Editor.h"

#include "core/realtime/RefreshRate.h"
#include "editor/shell/EditorSize.h"
#include "widgets/pickers/CallOutBoxCallback.h"

namespace plugin
{
using namespace kiv::common;

namespace
{
constexpr auto windowStateKey = "windowState-plugin";
// The processor gives both size properties this value by default, which tells a patch without a
// size from one that has it.
constexpr int noSize = -1;
constexpr juce::uint8 bypassShadeAlpha = 0x99;

/** Empty unless the text holds a position and a size. */
juce::Rectangle<int> parseStoredSize (const juce::String& windowState)
{
    auto tokens = juce::StringArray::fromTokens (windowState, false);
    tokens.removeEmptyStrings();

    // The text is "x y width height", with an optional "fs" in front: "fs 10 20 800 600" gives 800
    // by 600 from tokens 3 and 4. Missing tokens read as empty text and so as 0, which makes the
    // rectangle empty.
    const auto first = tokens[0].startsWithIgnoreCase ("fs") ? 1 : 0;
    return { tokens[first + 2].getIntValue(), tokens[first + 3].getIntValue() };
}
} // namespace

juce::AudioProcessorEditor* Processor::createEditor() { return new Editor (*this); }

Editor::Editor (Processor& pluginProcessor)
    : Opaque (pluginProcessor),
      owner (pluginProcessor),
      title (owner),
      bypassShade (findColour (juce::ResizableWindow::backgroundColourId).withAlpha (bypassShadeAlpha)),
      logo (owner.settings),
      statusBar (owner),
      mainEditor (owner, owner.document.getViewPropertyAsValue (ids::modulationPaneHeight)),
      mappingsWindowOpener (owner, mainEditor, statusBar.mappingsButton),
      bypassListener (owner.document, { { ids::bypass, [this] (float on) { bypassShade.setVisible (on > 0.0f); } } })
{
    kiv::assumeCommonRefreshRateWhereUnknown();
    addAndMakeVisible (title);
    addAndMakeVisible (logo);
    addAndMakeVisible (mainEditor);
    addChildComponent (errorPanel);
    addAndMakeVisible (statusBar);
    addChildComponent (dropHighlight);
    addChildComponent (bypassShade);
    // Shows the state that bypass already has when the editor opens, without waiting for a change
    // to reach the listener.
    bypassShade.setVisible (owner.getBypassParameter()->isOn());

    resizeCorner.setAlwaysOnTop (true);
    addAndMakeVisible (resizeCorner);

    takeInitialSize();
    // An error from before the editor existed found no listener here, so it is looked up once.
    showLoadingError();

    setWantsKeyboardFocus (true);
    addKeyListener (owner.commandManager.getKeyMappings());

    owner.document.addListener (this);
    owner.addLoadingErrorListener (this);
}

Editor::~Editor()
{
    CallOutBoxCallback::destroyAllIn (*this);
    // An editor that was never shown may still be at its minimum size, so the size it was waiting
    // to take is saved instead.
    owner.settings.setValue (windowStateKey, sizeOnceShown.value_or (getBounds()).toString());

    owner.removeLoadingErrorListener (this);
    owner.document.removeListener (this);
}

void Editor::takeInitialSize()
{
    const auto stored = parseStoredSize (owner.settings.getValue (windowStateKey));
    const auto wanted = stored.isEmpty() ? mainEditor.getLocalBounds() : stored;
    const auto workArea = editorSize::getWorkArea();

    // A size of 1600 by 1200 on a work area of 1440 by 900 becomes 1440 by 900.
    setSize (std::min (wanted.getWidth(), workArea.getWidth()), std::min (wanted.getHeight(), workArea.getHeight()));
    setResizable (true, false);
    editorSize::applyLimits (*this);

    // Ardour's window for the editor never gets smaller than the size that it first finds. Found at the smallest, it
    // lets the user shrink the editor as far as the limits allow, and it follows the editor as it grows.
    if (juce::PluginHostType().isArdour())
    {
        // Must be noted before the editor shrinks, as the bounds are the minimum afterwards.
        sizeOnceShown = getBounds();
        setSize (editorSize::minimumWidth, editorSize::minimumHeight);
        growOnceShown.start();
    }
}

void Editor::growIfShown()
{
    if (! isShowing() || ! sizeOnceShown)
        return;

    growOnceShown.stop();
    // Emptied as it is read, so that a patch loaded from now on sets the size directly.
    const auto size = *std::exchange (sizeOnceShown, std::nullopt);
    setSize (size.getWidth(), size.getHeight());
}

void Editor::resized()
{
    constexpr int bandHeight = 65;
    constexpr int cornerSize = StatusBarComponent::resizeCornerSize;

    auto area = getLocalBounds();
    dropHighlight.setBounds (area);
    bypassShade.setBounds (area);
    // Taken from the full bounds, so the corner lies over the status bar and takes no room from
    // it.
    resizeCorner.setBounds (getLocalBounds().removeFromBottom (cornerSize).removeFromRight (cornerSize));
    statusBar.setBounds (area.removeFromBottom (StatusBar::height));

    const auto band = area.removeFromTop (bandHeight);
    // Of the band's 65 pixels in height, the title keeps 31 and the logo's area 45.
    title.setBounds (band.reduced (10, 17));
    logo.placeAtRightEndOf (band.reduced (10));

    area.removeFromTop (5);
    mainEditor.setBounds (area);
    placeErrorPanel();

    storeSizeInPatch();
}

// An alert takes a size and a place of its own with every new message or look.
void Editor::childBoundsChanged (juce::Component* child)
{
    if (child == &errorPanel)
        placeErrorPanel();
}

void Editor::placeErrorPanel()
{
    // Setting the bounds leads back here through childBoundsChanged. The second time they are
    // unchanged and send no notice, which ends the loop.
    const auto area = mainEditor.getBounds();
    errorPanel.setBounds (area.withSizeKeepingCentre (area.getWidth() / 2, area.getHeight() / 2));
}

void Editor::storeSizeInPatch()
{
    if (! patchKeepsSize)
        return;

    owner.document.setProperty (ids::editorWidth, getWidth());
    owner.document.setProperty (ids::editorHeight, getHeight());
}

void Editor::documentLoaded (kiv::Document& document)
{
    const int width = document.getProperty (ids::editorWidth);
    const int height = document.getProperty (ids::editorHeight);

    patchKeepsSize = true;
    // Drops a size still waiting from an earlier patch, in case this one has none.
    loadedSize.reset();

    if (width != noSize && height != noSize)
        loadedSize.emplace (std::clamp (width, editorSize::minimumWidth, editorSize::maximum),
                            std::clamp (height, editorSize::minimumHeight, editorSize::maximum));

    triggerAsyncUpdate();
}

void Editor::handleAsyncUpdate()
{
    // Taken out as it is used, so that a later update for an error alone does not undo the user's
    // resizing.
    if (const auto size = std::exchange (loadedSize, std::nullopt))
    {
        // While the editor waits at its minimum to be shown, only the size that it will grow to is
        // replaced.
        if (sizeOnceShown)
            sizeOnceShown = size;
        else
            setSize (size->getWidth(), size->getHeight());
    }

    showLoadingError();
}

void Editor::showLoadingError()
{
    const auto error = owner.getLoadingError();

    if (error)
        errorPanel.setMessage (*error);

    errorPanel.setVisible (error.has_value());
    mainEditor.setVisible (! error);
}
} // namespace plugin
