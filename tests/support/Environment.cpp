#include "support/Environment.h"

#include <cstdlib>

#if JUCE_LINUX
    #include <X11/Xlib.h>
#endif

namespace kiv::test
{
Environment::Environment()
{
    setEnvironmentVariable ("HOME", home.folder.getFullPathName());

    for (const auto& [name, path] :
         { std::pair { "XDG_CONFIG_HOME", ".config" }, std::pair { "XDG_DATA_HOME", ".local/share" },
           std::pair { "XDG_STATE_HOME", ".local/state" }, std::pair { "XDG_CACHE_HOME", ".cache" } })
    {
        const auto folder = home.getChildFile (path);
        folder.createDirectory();
        setEnvironmentVariable (name, folder.getFullPathName());
    }

    for (const auto* name : { "KIV_LOAD_PATCH_ON_STARTUP", "KIV_SILENCE_RELOCATION_WARNINGS" })
        setEnvironmentVariable (name, {});

#if JUCE_LINUX
    // Hides the machine's sound cards and its JACK server: tests must neither depend on them nor be heard.
    setEnvironmentVariable ("ALSA_CONFIG_PATH", "/dev/null");
    setEnvironmentVariable ("JACK_DEFAULT_SERVER", "kiv-" + juce::Uuid().toString().substring (0, 8));

    // JUCE does the same in an application. With no window manager it sets properties that the display has never heard
    // of, and Xlib's own handler would end the process.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
#endif

    framework.emplace();
}

void setEnvironmentVariable (const char* name, const juce::String& value)
{
#if JUCE_WINDOWS
    _putenv_s (name, value.toRawUTF8());
#else
    if (value.isEmpty())
        unsetenv (name);
    else
        setenv (name, value.toRawUTF8(), 1);
#endif
}
} // namespace kiv::test
