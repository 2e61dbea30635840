/*
 * Connects the user's choice of files with the processor, through asynchronous choosers and
 * alerts. Opening goes from the chooser straight to the processor, whereas saving passes through
 * saveTake(), which may put a question in between, and then writeTake(). Failures and relocations
 * come back through the listener callbacks. The members that hold the choosers and boxes keep them
 * open, so a new one closes its predecessor in the same member.
 */
#include "units/play/FileActions.h"

#include "core/Folders.h"
#include "units/play/files/FileExtensions.h"

namespace kiv::play
{
namespace
{
using Browser = juce::FileBrowserComponent;
using AlertIcon = juce::MessageBoxIconType;

bool areRelocationsSilenced()
{
    // Whatever the variable contains counts, so a value of 0 silences the notices too.
    return juce::SystemStats::getEnvironmentVariable ("KIV_SILENCE_RELOCATION_WARNINGS", {}).isNotEmpty();
}
} // namespace

FileActions::FileActions (Processor& owner, juce::Component& component)
    : filePattern (getWildcardForAllFormats (owner.formatManager)), processor (owner), editor (component)
{
    processor.addListener (this);
}

// The processor keeps a pointer to this object, which must not outlive it.
FileActions::~FileActions() { processor.removeListener (this); }

std::optional<juce::File> FileActions::findAudioFile (const juce::StringArray& paths) const
{
    const juce::WildcardFileFilter filter (filePattern, {}, {});

    // The test for an absolute path comes first because juce::File accepts no relative ones. The
    // filter then judges by the name alone and opens nothing.
    for (const auto& path : paths)
        if (juce::File::isAbsolutePath (path) && filter.isFileSuitable (path))
            return juce::File (path);

    return {};
}

juce::File FileActions::getInitialLocation() const
{
    // A file that has since been moved or deleted is no use as a starting point, so its existence
    // is tested anew.
    if (processor.getCurrentFile().exists())
        return processor.getCurrentFile();

    // The patch's folder, not the patch, which a chooser would offer as the file to open.
    return processor.patchFile != juce::File() ? processor.patchFile.getParentDirectory()
                                               : juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

void FileActions::choose (const juce::String& title, const juce::File& start, int flags,
                          std::function<void (const juce::File&)> chosen)
{
    // The chooser has to live until its callback has run, hence the member.
    fileChooser = std::make_unique<juce::FileChooser> (title, start, filePattern);
    fileChooser->launchAsync (flags | Browser::canSelectFiles,
                              [chosen] (const juce::FileChooser& chooser)
                              {
                                  // A cancelled chooser returns an empty file, and then nothing is
                                  // called.
                                  if (const auto file = chooser.getResult();
                                      file != juce::File() && ! file.isDirectory())
                                      chosen (file);
                              });
}

void FileActions::chooseFileToOpen()
{
    choose ("Select audio file", getInitialLocation(), Browser::openMode,
            [this] (const juce::File& file) { processor.loadFile (file, true); });
}

void FileActions::chooseWhereToSaveTake()
{
    // Only the folder, or the chooser would propose to write the take over the file that plays.
    const auto start = getInitialLocation();

    // The take number is read now, not when the user confirms, so a take recorded while the
    // chooser is open does not change which one is asked for.
    choose ("Save recording as", start.isDirectory() ? start : start.getParentDirectory(), Browser::saveMode,
            [this, take = processor.recorder.getTakeNumber()] (const juce::File& file) { saveTake (file, take); });
}

void FileActions::saveTake (const juce::File& chosen, int takeNumber)
{
    // The extension is added before the test for existence, so that the question concerns the file
    // that would really be written: "take" becomes "take.wav", while "take.aif" stays as it is.
    const auto file = chosen.hasFileExtension ("") ? chosen.withFileExtension ("wav") : chosen;

    if (! file.exists())
        return writeTake (file, takeNumber);

    const auto options = juce::MessageBoxOptions::makeOptionsOkCancel (
        AlertIcon::WarningIcon, "File already exists",
        file.getFullPathName() + " already exists. Do you want to overwrite it?", "Overwrite", {}, &editor);

    question = juce::AlertWindow::showScopedAsync (options,
                                                   [this, file, takeNumber] (int button)
                                                   {
                                                       // On 0 the existing file stays untouched.
                                                       if (button != 0)
                                                           writeTake (file, takeNumber);
                                                   });
}

void FileActions::writeTake (const juce::File& file, int takeNumber)
{
    if (const auto failure = processor.saveTake (file, takeNumber))
        error = tell (AlertIcon::WarningIcon, "Error saving recording", *failure);
}

juce::ScopedMessageBox FileActions::tell (AlertIcon icon, const juce::String& title, const juce::String& message)
{
    return juce::AlertWindow::showScopedAsync (
        juce::MessageBoxOptions::makeOptionsOk (icon, title, message, {}, &editor), nullptr);
}

void FileActions::loadingFailed (const juce::String& message)
{
    // Shares its member with the failures of writeTake(), so the newer error replaces the older.
    // The relocation notice has its own and leaves an error on screen.
    error = tell (AlertIcon::WarningIcon, "Error loading file", message);
}

void FileActions::fileRelocated (const juce::File& missing, const juce::File& found)
{
    // The library's patches are expected to find their samples in another place than their author's.
    if (! found.isAChildOf (getCommonPatchesDirectory()) && ! areRelocationsSilenced())
        notice = tell (AlertIcon::InfoIcon, "File relocated",
                       "File " + missing.getFullPathName() + " not found, but resolved to " + found.getFullPathName());

    // Also when no notice was shown, so that a silenced relocation does not stay pending.
    processor.clearRelocation();
}
} // namespace kiv::play
