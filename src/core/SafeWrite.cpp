#include "core/SafeWrite.h"

#include <filesystem>

namespace kiv
{
namespace
{
struct BorrowedStream final : juce::OutputStream
{
    explicit BorrowedStream (juce::OutputStream& lender) : stream (lender) {}

    void flush() override { stream.flush(); }
    juce::int64 getPosition() override { return stream.getPosition(); }
    bool setPosition (juce::int64 position) override { return note (stream.setPosition (position)); }
    bool write (const void* data, size_t size) override { return note (stream.write (data, size)); }

    bool note (bool succeeded)
    {
        hasFailed |= ! succeeded;
        return succeeded;
    }

    juce::OutputStream& stream;
    bool hasFailed = false;
};

std::filesystem::path toPath (const juce::File& file)
{
    return reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8());
}

bool writeToDisk (const juce::File& file, const std::function<bool (juce::OutputStream&)>& write)
{
    // Unbuffered, because the framework takes a last buffer that only partly fits on the disk for a success.
    juce::FileOutputStream stream (file, 0);

    // Encoders ignore failed writes, so they are watched from here.
    BorrowedStream watched (stream);

    if (! stream.openedOk() || ! write (watched) || watched.hasFailed)
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}

// The framework's own move falls back on deleting the target and copying, which can lose both files.
bool renameOver (const juce::File& source, const juce::File& target)
{
    std::error_code error;

    if (const auto old = std::filesystem::status (toPath (target), error); ! error)
        std::filesystem::permissions (toPath (source), old.permissions(), error);

    std::filesystem::rename (toPath (source), toPath (target), error);
    return ! error;
}
} // namespace

bool writeFileSafely (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    const auto destination = target.getLinkedTarget();

    if (destination == juce::File() || destination.isDirectory()
        || (destination.exists() && ! destination.hasWriteAccess()))
        return false;

    // Named apart from the target, so that it is never listed as a patch and its name is never too long.
    const auto temporary = destination.getSiblingFile ("." + juce::Uuid().toString() + ".tmp");

    if (writeToDisk (temporary, write) && renameOver (temporary, destination))
        return true;

    temporary.deleteFile();
    return false;
}

std::unique_ptr<juce::OutputStream> borrowStream (juce::OutputStream& stream)
{
    return std::make_unique<BorrowedStream> (stream);
}
} // namespace kiv
