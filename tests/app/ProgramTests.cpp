/*
 * Starts the built program on a virtual X display with its own window manager and home folder, and
 * operates it with xdotool. The fixture first writes a patch with one generator, then starts the
 * program, finds its windows by title and sends keys and mouse drags. Results are read from
 * outside: exit codes, the patch file loaded into a fresh processor, the settings file, and the
 * sound recorded from a JACK server.
 */
#include "app/MainWindow.h"
#include "core/BuildInfo.h"
#include "patch/PatchFormat.h"
#include "support/Gui.h"
#include "support/Products.h"
#include "support/Rig.h"
#include "support/Subprocess.h"
#include "units/gen/Description.h"
#include "widgets/controls/Slider.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
namespace kiv::test
{
namespace
{
using namespace common;

/** The built program on a desktop of its own, known only by its windows, its files and its sound. */
struct Program : testing::Test
{
    void SetUp() override
    {
        // With -displayfd 1, Xvfb prints the number of its display once it accepts connections.
        // The line break shows that the number is complete.
        ASSERT_TRUE (pumpUntil ([this] { return server.getOutput().endsWith ("\n"); }));

        const auto ready = home.getChildFile ("ready");
        // Openbox runs the startup command when it is up, so the file's appearance means that
        // windows can be activated.
        windowManager.emplace (onDesktop ({ "openbox", "--startup", "touch " + ready.getFullPathName().quoted() }));
        ASSERT_TRUE (pumpUntil ([&] { return ready.exists(); }));

        // Frequency 69 is the MIDI note of 440 Hz, the tone that the JACK test looks for.
        author.addUnit (gen::ids::type, { { gen::ids::active[0], 1.0f }, { gen::ids::frequency[0], 69.0f } });
        const auto bytes = encodePatch (author.processor.getState());
        ASSERT_TRUE (patch.replaceWithData (bytes.getData(), bytes.getSize()));
    }

    juce::StringArray onDesktop (const juce::StringArray& command) const
    {
        const auto folder = home.folder.getFullPathName();
        // The working folder, home and configuration all point into the temporary folder, so the
        // tests leave the user's own settings alone and relative file names are looked up there.
        juce::StringArray whole { "env",
                                  "--chdir",
                                  folder,
                                  "DISPLAY=:" + server.getOutput().trim(),
                                  "HOME=" + folder,
                                  "XDG_CONFIG_HOME=" + folder + "/.config" };
        whole.addArray (command);
        return whole;
    }

    juce::String xdotool (const juce::String& arguments) const
    {
        // Splits at every space, so no argument may contain one. A window title can, which is why
        // findWindow() builds its own list.
        return Subprocess::run (onDesktop (juce::StringArray::fromTokens ("xdotool " + arguments, false)));
    }

    juce::String findWindow (const juce::String& title) const
    {
        // The title is a regular expression, anchored at both ends so that a longer title doesn't
        // match.
        return Subprocess::run (onDesktop ({ "xdotool", "search", "--onlyvisible", "--name", "^" + title + "$" }));
    }

    juce::String waitForWindow (const juce::String& title)
    {
        juce::String id;

        // The wait also ends when the program has exited, so a crash is reported without running
        // into the time limit.
        if (! pumpUntil ([&] { return (id = findWindow (title)).isNotEmpty() || program->getExitCode(); })
            || id.isEmpty())
            throw std::runtime_error ("No window called " + title.toStdString());

        return id;
    }

    void start (const juce::StringArray& arguments = {}, juce::StringArray launcher = {})
    {
        // The launcher comes first, then the program, then its arguments, so a shell can set
        // limits and run the rest as its command.
        launcher.add (getBuiltProgram().getFullPathName());
        launcher.addArray (arguments);
        program.emplace (onDesktop (launcher));
        window = waitForWindow (BuildInfo::productName);
    }

    // Waits until the window is active before sending the keys. Several keys separated by spaces
    // are pressed in order.
    void press (const juce::String& keys) const { xdotool ("windowactivate --sync " + window + " key " + keys); }

    /** Presses the key in the dialog until it goes: a key that arrives before the dialog has taken the keyboard is
        lost, which a slow build makes likely. */
    void answer (const juce::String& title, const juce::String& key)
    {
        const auto dialog = waitForWindow (title);
        const auto gone = [&] { return findWindow (title).isEmpty(); };
        auto pressed = false;

        // At most 15 presses, each followed by up to 2 seconds of waiting, so a dialog that stays
        // fails after about half a minute.
        for (auto attempt = 0; attempt < 15 && ! pressed; ++attempt)
        {
            xdotool ("windowactivate --sync " + dialog + " key " + key);
            pressed = pumpUntil (gone, std::chrono::seconds (2));
        }

        ASSERT_TRUE (pressed) << title;
    }

    /** Drags one of the global sliders, which a window built here shows where to find. */
    void edit (const juce::Identifier& id) const
    {
        juce::PropertySet settings;
        // The twin's coordinates are used inside the program's window, so both need the same
        // layout.
        app::MainWindow twin (settings);

        for (auto* slider : findAll<Slider> (twin))
        {
            // Compares addresses, so the parameter has to come from the twin's own document.
            if (slider->getParameter() == &twin.holder.processor.document.getParameter (id))
            {
                const auto area = twin.getLocalArea (slider, slider->getLocalBounds());
                // A point prints as "120, 45", and without the comma it becomes the two arguments
                // that xdotool expects.
                const auto moveTo = [&] (juce::Point<int> point)
                { return " mousemove --window " + window + " " + point.toString().removeCharacters (","); };

                // The whole gesture is one command: press in the centre, a short move to begin the
                // drag, on to the top right corner, and release.
                xdotool ("windowactivate --sync " + window + moveTo (area.getCentre()) + " mousedown 1"
                         + moveTo (area.getCentre().translated (10, -10)) + moveTo (area.getTopRight()) + " mouseup 1");
            }
        }
    }

    bool wasSavedWithEditOf (const juce::Identifier& id)
    {
        Rig reader;
        reader.processor.fileManager.loadStateFromFile (patch);
        // The generator has to be there as well, so a file that lost its units doesn't count as
        // saved. The value only has to differ from the author's, since the drag's exact result is
        // not known.
        return reader.processor.getState().getChildWithName ("units").getChildWithName (gen::ids::type).isValid()
               && ! juce::approximatelyEqual (Rig::get (reader.processor, id), Rig::get (author.processor, id));
    }

    TemporaryFolder home;
    // The quotes and spaces show that the name passes through the command line and the settings
    // unharmed.
    const juce::File patch = home.getChildFile ("my \"first\" patch.kivtools");
    const juce::File settingsFile = home.getChildFile (".config/KIV Tools Ostinel/KIV Tools Ostinel.settings");
    Rig author;

    // Members are destroyed in reverse order, so the program and the window manager go before the
    // display they use, and the home folder goes last.
    Subprocess server { { "Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset" } };
    std::optional<Subprocess> windowManager, program;
    juce::String window;
};

/** The start of a file that jack_rec wrote. */
Samples readRecording (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    Samples samples (8192);
    auto* channel = samples.data();

    // Without a readable file the samples stay zero, so the caller hears silence, finds no match
    // and records again.
    if (reader != nullptr)
        reader->read (&channel, 1, 0, int (samples.size()));

    return samples;
}
} // namespace

TEST_F (Program, WithoutASoundCardAPatchIsOpenedEditedSavedAndReopened)
{
    const auto original = patch.loadFileAsString();
    // The first name doesn't exist, so the program has to go on to the second, which is relative
    // to its working folder.
    start ({ "missing.kivtools", patch.getFileName() });
    edit (mainIds::morphTime);

    press ("ctrl+q");
    // Escape cancels quitting: the file stays as it was and the program is still there for the
    // next attempt.
    answer ("Unsaved changes", "Escape");
    EXPECT_EQ (patch.loadFileAsString(), original);

    press ("ctrl+q");
    answer ("Unsaved changes", "y");
    ASSERT_EQ (program->waitForExit(), 0);
    EXPECT_TRUE (wasSavedWithEditOf (mainIds::morphTime));
    // The program ran on the silent device, which must not be stored as if the user had chosen it.
    EXPECT_FALSE (settingsFile.loadFileAsString().contains ("Silent"));

    // Started without a file it opens the last patch again, so the second edit is saved beside the
    // first.
    start();
    edit (mainIds::randomAmount);
    press ("ctrl+s");
    ASSERT_TRUE (pumpUntil ([this] { return wasSavedWithEditOf (mainIds::randomAmount); }));
    EXPECT_TRUE (wasSavedWithEditOf (mainIds::morphTime));

    // With the settings panel open, which must go before the devices that it shows.
    press ("ctrl+comma ctrl+q");
    EXPECT_EQ (program->waitForExit(), 0);
}

// The shell ignores SIGXFSZ and exec passes that on, so a write beyond the limit returns an error
// instead of killing the program. The last "sh" only fills $0, and "$@" then holds the program and
// its arguments.
TEST_F (Program, AFailedSaveKeepsItRunningAndTheOldFileWhole)
{
    const auto original = patch.loadFileAsString();

    // As on a full disk, no file can grow beyond 512 bytes.
    start ({ patch.getFullPathName() }, { "sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$@\"", "sh" });
    edit (mainIds::morphTime);

    press ("ctrl+q");
    answer ("Unsaved changes", "y");
    // The failed save must also cancel quitting, so the question can be asked and answered
    // differently below.
    answer ("Saving error", "Return");
    EXPECT_EQ (patch.loadFileAsString(), original);

    press ("ctrl+q");
    answer ("Unsaved changes", "n");
    EXPECT_EQ (program->waitForExit(), 0);
    EXPECT_EQ (patch.loadFileAsString(), original);
}

TEST_F (Program, ADamagedLastPatchIsReportedAndNeverOverwritten)
{
    // This first run makes the patch the last one used, which the later start without arguments
    // opens.
    start ({ patch.getFullPathName() });
    press ("ctrl+q");
    ASSERT_EQ (program->waitForExit(), 0);

    // Cuts the patch off after 300 characters. replaceWithText() writes line breaks in its own
    // form, so they are removed to keep the later comparison exact.
    const auto damaged = patch.loadFileAsString().substring (0, 300).removeCharacters ("\r\n");
    ASSERT_TRUE (patch.replaceWithText (damaged));

    const auto settings = settingsFile.loadFileAsString();
    // A run with --no-load has to leave the settings file untouched, so the next plain start still
    // finds the damaged patch.
    start ({ "--no-load" });
    press ("ctrl+equal ctrl+q");
    ASSERT_EQ (program->waitForExit(), 0);
    EXPECT_EQ (settingsFile.loadFileAsString(), settings);

    start();
    answer ("Loading error", "Return");
    edit (mainIds::morphTime);
    press ("ctrl+s");
    // After the failed load, saving asks for a name instead of writing to the damaged file.
    waitForWindow ("Save current patch");
    EXPECT_EQ (patch.loadFileAsString(), damaged);
}

TEST_F (Program, OnAJackServerItPlaysThePatch)
{
    // Synchronous and patient, so that a busy machine slows the server down and loses no block.
    Subprocess jack ({ "env", "JACK_NO_AUDIO_RESERVATION=1", "jackd", "-r", "-S", "-t", "20000", "-d", "dummy", "-r",
                       "48000", "-p", "256" });
    // The playback port is listed only once the server is running, so the program can connect to
    // it.
    ASSERT_TRUE (pumpUntil ([] { return Subprocess::run ({ "jack_lsp" }).contains ("system:playback_1"); }));

    start ({ patch.getFullPathName() });
    // Renders past the start of the sound, so the steady tone is compared with a recording that
    // begins at any moment.
    author.settle (1.0);
    const auto expected = author.render (silence(), 0.2);
    const auto recording = home.getChildFile ("recording.wav");

    for (const auto channel : { 0u, 1u })
    {
        const auto port = BuildInfo::productName + (":out_" + juce::String (channel + 1));
        const auto level = levelAt (expected[channel], 440.0);
        // The level is a divisor below, so it must not be close to zero.
        ASSERT_GT (level, 0.01f);

        EXPECT_TRUE (pumpUntil (
            [&]
            {
                // Removes the last attempt's file, so a recording that fails can't be judged by
                // old sound. Level and RMS both have to be within 1 percent, because noise or gaps
                // could leave the tone's level alone looking right.
                recording.deleteFile();
                Subprocess::run ({ "jack_rec", "-f", recording.getFullPathName(), "-d", "1", "-b", "24", port });
                const auto heard = readRecording (recording);
                return std::abs (levelAt (heard, 440.0) / level - 1.0f) < 0.01f
                       && std::abs (rms (heard) / rms (expected[channel]) - 1.0f) < 0.01f;
            }))
            << port;
    }

    press ("ctrl+q");
    EXPECT_EQ (program->waitForExit(), 0);

    const auto settings = juce::parseXML (settingsFile);
    ASSERT_NE (settings, nullptr);
    // Nobody touched the switch in this new home folder, so the program itself chose to mute the
    // input on this server.
    EXPECT_TRUE (settings->getChildByAttribute ("name", "shouldMuteInput")->getBoolAttribute ("val"));
}
} // namespace kiv::test
#endif
