#include "widgets/platform/Launcher.h"

#if JUCE_LINUX
    #include <spawn.h>
    #include <sys/wait.h>
    #include <unistd.h>
#endif

namespace kiv
{
#if JUCE_LINUX
namespace
{
/** The target is an absolute path or a web address, so it cannot be taken for an option. */
bool launch (const juce::String& target)
{
    // An opener may run as long as the program it opens, so those that have ended are collected on the next call.
    static std::vector<pid_t> openers;
    std::erase_if (openers, [] (pid_t opener) { return waitpid (opener, nullptr, WNOHANG) != 0; });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);

    // Otherwise the browser would keep the audio device and the recordings open.
    posix_spawn_file_actions_addclosefrom_np (&actions, STDERR_FILENO + 1);

    std::string program = "xdg-open", argument = target.toStdString();
    char* const arguments[] { program.data(), argument.data(), nullptr };
    pid_t opener = 0;
    const auto started = posix_spawnp (&opener, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy (&actions);

    if (started)
        openers.push_back (opener);

    return started;
}
} // namespace
#endif

bool revealToUser (const juce::File& file)
{
#if JUCE_LINUX
    const auto folder = file.isDirectory() ? file : file.getParentDirectory();
    return file.exists() && launch (folder.getFullPathName());
#else
    file.revealToUser();
    return file.exists();
#endif
}

bool launchInDefaultBrowser (const juce::URL& url)
{
    const auto address = url.toString (true);

    if (! address.startsWithIgnoreCase ("https://") && ! address.startsWithIgnoreCase ("http://"))
        return false;

#if JUCE_LINUX
    return launch (address);
#else
    return url.launchInDefaultBrowser();
#endif
}
} // namespace kiv
