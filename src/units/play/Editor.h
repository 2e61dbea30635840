/*
 * Holds the player's controls and views, which work on one processor and its document. The sliders
 * and switches reach the parameters through the document, while a change of file or source and a
 * failed load come back through the private listener methods. Several members are built from
 * earlier ones, so the order of declaration matters.
 */
#pragma once

#include "units/play/FileActions.h"
#include "units/play/Joiner.h"
#include "units/play/RecordButton.h"
#include "widgets/AppKeyListener.h"
#include "widgets/files/FileBrowser.h"
#include "widgets/layout/RoundedOverlay.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::play
{
/** From the top down: transport and files, the sample, the playheads' cursors, and sliders when there is room.
    Message thread only.
*/
struct Editor final : juce::Component, juce::FileDragAndDropTarget, AppKeyListener, private Processor::Listener
{
    Editor (Processor&, const ChannelInfos&);
    ~Editor() override;

    void resized() override;

    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    // JUCE calls this only for drags that isInterestedInFileDrag has accepted.
    void fileDragEnter (const juce::StringArray&, int, int) override { dropOverlay.setVisible (true); }
    void fileDragExit (const juce::StringArray&) override { dropOverlay.setVisible (false); }
    void filesDropped (const juce::StringArray& paths, int, int) override;

    bool appKeyPressed (const juce::KeyPress&) override;

    FileActions fileActions;

private:
    void layOutTopRow (juce::Rectangle<int>);
    void layOutSliders (juce::Rectangle<int>);
    // Feeds the processor's present file to fileChanged, both on opening and after a failed load.
    void showCurrentFile() { fileChanged (processor.getCurrentFile(), processor.getFileInfo()); }
    void showRegionDuration();

    void fileChanged (const juce::File&, const FileInfo&) override;
    void sourceChanged (const std::shared_ptr<Source>&) override;

    /** The browser moves on to a broken file too, so that its arrows can step past it. */
    void loadingFailed (const juce::String&) override { showCurrentFile(); }

    // Both references come before the members below, whose initialisers read them.
    Processor& processor;
    Document& document;

    // These three keep this order: the overview borrows the cursors of cursorArea, and the joiner
    // refers to both. Destruction runs the other way, so the borrowers go before what they refer
    // to.
    CursorArea cursorArea;
    SampleOverview overview;
    Joiner joiner { document, overview, cursorArea };

    RecordButton recordButton;
    Button playButton, loopButton, stopAllButton, openButton, saveButton;
    FileBrowser fileBrowser;

    /** In seconds. */
    float sourceDuration = 0.0f;

    WithLabel<Slider> positionSlider { 44, document, ids::regionPosition };
    WithLabel<Slider> durationSlider { 50, document, ids::regionDuration };
    juce::Label durationLabel { "Region duration" };
    WithLabel<Slider> fadeSlider { 28, document, ids::fade };
    WithLabel<Slider> declickSlider { 39, document, ids::declick };
    WithLabel<Slider> slantSlider { 28, document, ids::slant };
    WithLabel<Slider> easingSlider { 28, document, ids::easing };
    WithLabel<Slider> mixSlider { 38, document, ids::mix };
    WithLabel<Slider> spreadSlider { 38, document, ids::spread };
    WithLabel<Slider> gainSlider { 38, document, ids::globalGain };

    RoundedOverlay dropOverlay { juce::Colours::white.withAlpha (0.3f) };
    // Declared last, so that it is destroyed first and its callback finds the label still alive.
    AsyncParameterListener durationListener;
};
} // namespace kiv::play
