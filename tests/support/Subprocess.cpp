/*
 * Starts a program with its standard output sent to a file in a temporary folder, then polls for
 * its end without blocking the message loop. The exit code is kept once it is read, and the
 * destructor and the waits go by it.
 */
#include "support/Subprocess.h"

#include "support/Pump.h"

#if JUCE_LINUX
    #include <csignal>
    #include <fcntl.h>
    #include <spawn.h>
    #include <sys/wait.h>

namespace kiv::test
{
Subprocess::Subprocess (const juce::StringArray& command)
{
    // The pointers lead into the command's own strings, which outlive the spawn, and a null must
    // end the list.
    std::vector<char*> arguments;

    for (const auto& argument : command)
        arguments.push_back (const_cast<char*> (argument.toRawUTF8()));

    arguments.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO,
                                      folder.getChildFile ("output").getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT,
                                      S_IRUSR | S_IWUSR);
    // Returns its error instead of setting errno, and looks the program up in PATH.
    const auto error = posix_spawnp (&processId, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy (&actions);

    if (error != 0)
        throw std::runtime_error ("Could not start " + command[0].toStdString());
}

Subprocess::~Subprocess()
{
    // Asks politely first, and kills only if the wait runs out. The check before each signal keeps
    // it from a process id that has already been collected.
    for (const auto signal : { SIGTERM, SIGKILL })
    {
        if (getExitCode())
            return;

        kill (processId, signal);
        waitForExit();
    }
}

std::optional<int> Subprocess::getExitCode()
{
    // A process can be collected only once, so the result is stored. Returning 3 gives 3, and a
    // segmentation fault, signal 11, gives 139.
    if (int status = 0; ! exitCode && waitpid (processId, &status, WNOHANG) == processId)
        exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);

    return exitCode;
}

std::optional<int> Subprocess::waitForExit()
{
    return pumpUntil ([this] { return getExitCode().has_value(); }) ? exitCode : std::nullopt;
}

juce::String Subprocess::run (const juce::StringArray& command)
{
    Subprocess process (command);
    process.waitForExit();
    return process.getOutput().trim();
}
} // namespace kiv::test
#endif
