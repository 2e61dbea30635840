/*
 * Moves a file to the trash, on Linux by its own steps and elsewhere through the framework. On
 * Linux the file and a note of its origin go into sibling folders under matching names.
 */
#include "core/Trash.h"

#include "core/SafeWrite.h"

namespace kiv
{
#if JUCE_LINUX
// The framework neither creates the trash nor notes where a file came from, so this follows the freedesktop layout.
namespace
{
juce::File getTrashFolder()
{
    const auto configured = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
    // A relative setting is ignored, and juce::File expands the tilde to the home folder.
    return juce::File (configured.startsWithChar ('/') ? configured : "~/.local/share").getChildFile ("Trash");
}

juce::String describeOrigin (const juce::File& file)
{
    // Escapes all but the separators: "/home/a b" becomes "/home/a%20b".
    const auto path = juce::URL::addEscapeChars (file.getFullPathName(), true, false).replace ("%2F", "/");
    const auto time = juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S");
    return "[Trash Info]\nPath=" + path + "\nDeletionDate=" + time + "\n";
}
} // namespace

bool moveToTrash (const juce::File& file)
{
    if (! file.exists())
        return true;

    const auto files = getTrashFolder().getChildFile ("files");
    const auto notes = getTrashFolder().getChildFile ("info");

    if (! files.createDirectory() || ! notes.createDirectory())
        return false;

    // Tries "tune.xml", then "tune.2.xml", "tune.3.xml" and so on until a name is free.
    for (int number = 1;; ++number)
    {
        // The leading "./" keeps a name that starts with a tilde from being taken for a home
        // folder.
        const auto name = "./" + file.getFileNameWithoutExtension() + (number > 1 ? "." + juce::String (number) : "")
                          + file.getFileExtension();
        const auto trashed = files.getChildFile (name);
        const auto note = notes.getChildFile (name + ".trashinfo");

        // A note left without its file also blocks the name, or it would be overwritten.
        if (trashed.exists() || note.exists())
            continue;

        const auto writeOrigin = [&] (auto& stream)
        { return stream.writeText (describeOrigin (file), false, false, nullptr); };

        // The note comes first, so a failed move leaves only a note to delete and the file where
        // it was.
        if (writeFileSafely (note, writeOrigin) && file.moveFileTo (trashed))
            return true;

        note.deleteFile();
        return false;
    }
}
#else
bool moveToTrash (const juce::File& file) { return file.moveToTrash(); }
#endif
} // namespace kiv
