/*
 * Lays out the player's editor and joins its controls to the processor. Buttons and dropped files
 * call the processor or FileActions, and the processor answers through fileChanged and
 * sourceChanged, which refresh the browser, the save button and the duration label. Space is
 * handed out by cutting strips off one rectangle, so the order of the cuts in the layout methods
 * decides where things end up.
 */
#include "units/play/Editor.h"

#include "core/text/Formatting.h"
#include "widgets/Icons.h"
#include "widgets/voices/SliderStrip.h"

namespace kiv::play
{
namespace
{
constexpr auto transportStyle = Button::Settings::standard (6), fileStyle = Button::Settings::standard (5);

constexpr int buttonSize = 25, gap = 5, margin = 10;
constexpr int lowestWithCursors = 201, overviewPercent = 35, joinerHeight = 10;
constexpr int durationLabelWidth = 50;

constexpr SliderStrip::Size stripSize { .height = 90, .rightMargin = 4 };

juce::String describe (const FileInfo& info)
{
    const auto rate = static_cast<float> (info.sampleRate);
    // Without a sample rate there is nothing to divide by, and the length reads as 0. 96000
    // samples at 48 kHz come to 2 s.
    const auto seconds = rate > 0.0f ? static_cast<float> (info.lengthInSamples) / rate : 0.0f;

    return "|[" + juce::String (info.numChannels) + " ch, " + formatFrequency (rate, 0.01f) + ", "
           + formatTimeWithUnits (seconds, 0.0f) + "]|";
}
} // namespace

// fileActions is declared ahead of the processor reference, hence owner. It also has to be built
// before fileBrowser, which reads the file pattern from it.
Editor::Editor (Processor& owner, const ChannelInfos& channels)
    : fileActions (owner, *this),
      processor (owner),
      document (owner.document),
      cursorArea (processor, channels),
      overview (processor, channels, cursorArea.cursors),
      recordButton (processor, transportStyle),
      playButton (document, ids::globalPlay, transportStyle, icons::playIcon(), icons::pause()),
      loopButton (document, ids::loop, transportStyle, icons::loop()),
      stopAllButton ("Stop all playheads", transportStyle, icons::stop()),
      openButton ("Open file", fileStyle, icons::open()),
      saveButton ("Save recording to file", fileStyle, icons::saveAs()),
      fileBrowser (
          fileActions.filePattern, [this] (const juce::File& file) { processor.loadFile (file, true); }, nullptr),
      durationListener (document, makeCallbacks ({ ids::regionDuration }, [this] { showRegionDuration(); }))
{
    for (auto* child : std::initializer_list<Component*> {
             &recordButton, &playButton, &stopAllButton, &loopButton, &fileBrowser, &openButton, &saveButton, &overview,
             &cursorArea, &fadeSlider, &declickSlider, &slantSlider, &easingSlider, &mixSlider, &spreadSlider,
             &gainSlider, &positionSlider, &durationSlider, &durationLabel })
        addAndMakeVisible (child);

    addChildComponent (joiner);
    overview.onContentChanged = [this] { joiner.repaint(); };

    durationLabel.setJustificationType (juce::Justification::right);
    durationLabel.setFont (juce::FontOptions (11.0f));

    dropOverlay.setAlwaysOnTop (true);
    dropOverlay.setAlpha (0.2f);
    addChildComponent (dropOverlay);

    openButton.onClick = [this] { fileActions.chooseFileToOpen(); };
    saveButton.onClick = [this] { fileActions.chooseWhereToSaveTake(); };
    stopAllButton.onClick = [this] { processor.stopAll(); };

    // Brings the browser and the save button up to date at once instead of at the next change of
    // file.
    showCurrentFile();
    processor.addListener (this);

    setWantsKeyboardFocus (true);
    addKeyListener (this);
}

Editor::~Editor()
{
    processor.removeListener (this);
    removeKeyListener (this);
}

void Editor::fileChanged (const juce::File& file, const FileInfo& info)
{
    fileBrowser.setCurrentFile (file, describe (info));
    // There has to be a recording, and no file may be current. Opening a file therefore turns the
    // button off even while a take is still held.
    saveButton.setEnabled (processor.recorder.getRecordedLength() > 0 && file == juce::File());
}

void Editor::sourceChanged (const std::shared_ptr<Source>& source)
{
    // Without a source the last duration stays, so the label does not drop to zero in the
    // meantime.
    if (source != nullptr)
        sourceDuration = static_cast<float> (source->getDurationSeconds());

    showRegionDuration();
}

void Editor::showRegionDuration()
{
    const auto seconds = document.getParameter (ids::regionDuration).getRealValue() * sourceDuration;
    durationLabel.setText (formatDuration (seconds, true), juce::dontSendNotification);
}

bool Editor::isInterestedInFileDrag (const juce::StringArray& paths)
{
    // The same search as in filesDropped, so a drag is accepted only if a drop could find a file.
    return fileActions.findAudioFile (paths).has_value();
}

void Editor::filesDropped (const juce::StringArray& paths, int, int)
{
    // JUCE may not call fileDragExit after a drop, so the overlay is hidden here too.
    dropOverlay.setVisible (false);

    if (const auto file = fileActions.findAudioFile (paths))
        processor.loadFile (*file, true);
}

bool Editor::appKeyPressed (const juce::KeyPress& key)
{
    // Space with a modifier is reported as unused, which leaves it to other shortcuts.
    if (! key.isKeyCode (juce::KeyPress::spaceKey) || key.getModifiers().isAnyModifierKeyDown())
        return false;

    playButton.setToggleState (! playButton.getToggleState(), juce::sendNotificationSync);
    return true;
}

void Editor::resized()
{
    auto area = getLocalBounds();
    layOutTopRow (area.removeFromTop (buttonSize).reduced (margin, 0));
    area.removeFromTop (margin);
    layOutSliders (SliderStrip::removeFrom (area, *this, stripSize));

    const auto showsCursors = getHeight() >= lowestWithCursors;
    // The product is taken before the division, as 35 / 100 is 0 in integers: of 260 pixels the
    // overview gets 91, the joiner 10 and the cursors 159. Without cursors the overview takes it
    // all and the joiner ends up with no height.
    overview.setBounds (area.removeFromTop (area.getHeight() * (showsCursors ? overviewPercent : 100) / 100));
    joiner.setBounds (area.removeFromTop (joinerHeight));
    cursorArea.setBounds (showsCursors ? area : juce::Rectangle<int>());
    dropOverlay.setBounds (overview.getBounds());
}

void Editor::layOutTopRow (juce::Rectangle<int> row)
{
    for (auto* button : { &playButton, &stopAllButton, &loopButton })
    {
        button->setBounds (row.removeFromLeft (buttonSize));
        row.removeFromLeft (gap);
    }

    // Cut from the right edge inwards, so Open ends up outermost. The list names its type because
    // recordButton is not a plain Button, and no common type would be deduced.
    for (auto* button : std::initializer_list<Button*> { &openButton, &saveButton, &recordButton })
    {
        button->setBounds (row.removeFromRight (buttonSize));
        row.removeFromRight (gap);
    }

    fileBrowser.setBounds (row);
}

void Editor::layOutSliders (juce::Rectangle<int> strip)
{
    // removeFromLeft shortens strip itself, so right is what remains. The two gaps leave 10 pixels
    // between the columns: of 400, each gets 195.
    auto left = strip.removeFromLeft (strip.getWidth() / 2).withTrimmedRight (gap);
    auto right = strip.withTrimmedLeft (gap);

    positionSlider.setBounds (left.removeFromTop (SliderStrip::rowHeight));
    SliderStrip::layOutRows (left.withTrimmedTop (margin), { &mixSlider, &spreadSlider, &gainSlider });

    auto durationRow = right.removeFromTop (SliderStrip::rowHeight);
    durationLabel.setBounds (
        durationRow.removeFromRight (durationLabelWidth).withTrimmedRight (2).withTrimmedBottom (1));
    durationSlider.setBounds (durationRow);

    // The rectangle that comes back is shared by two sliders: a width of 195 gives declick the
    // right 97 and easing the other 98.
    auto lastRow = SliderStrip::layOutRows (right.withTrimmedTop (margin), { &fadeSlider, &slantSlider });
    declickSlider.setBounds (lastRow.removeFromRight (lastRow.getWidth() / 2));
    easingSlider.setBounds (lastRow);
}
} // namespace kiv::play
