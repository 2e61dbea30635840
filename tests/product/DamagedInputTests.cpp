/*
 * Feeds broken patches, audio files and settings to a real plugin instance and checks that each is
 * either taken or refused cleanly, with the sound still finite and the given bytes still on disk.
 * A seeded source of damage works on two levels: it edits the tree of a decoded patch, or it cuts
 * and overwrites raw bytes. Each round starts from an intact original, damages it, writes it to a
 * file, loads that and then plays and paints. The bytes are kept in memory, so the file can be
 * compared with them afterwards.
 */
#include "core/Folders.h"
#include "patch/PatchFormat.h"
#include "support/AudioFiles.h"
#include "support/Pump.h"
#include "support/RandomUser.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"
#include "units/play/Description.h"
#include "units/play/Processor.h"

#include <gtest/gtest.h>

// KIV_DAMAGE_ROUNDS makes the runs longer.

namespace kiv::test
{
namespace
{
// Texts that number parsers and range checks tend to miss: non-finite values, 1e39 which overflows
// a float, 1e-320 which becomes zero in one, the ends of the int range, a whole number too big for
// 64 bits, and words or paths where a number belongs.
const std::array hostileTexts { "",           "nan",         "inf",  "-inf",     "1e39",
                                "-1e300",     "1e-320",      "-1",   "0",        "1",
                                "2",          "63",          "64",   "9",        "99999999999999999999",
                                "2147483647", "-2147483648", "0.5%", "-500%",    "nan%",
                                "x",          "/",           "..",   "1/cc:999", "17/pitch",
                                "gain",       "snapshot" };

// The variable can only lengthen a run: with 40 asked for, a setting of 10 still gives 40 rounds
// and a setting of 500 gives 500.
int getNumRounds (int fewest)
{
    return std::max (fewest, juce::SystemStats::getEnvironmentVariable ("KIV_DAMAGE_ROUNDS", {}).getIntValue());
}

// Makes all the random choices of damage. One instance serves a whole test, so each choice depends
// on those before it.
struct Vandal
{
    template <typename List>
    auto pick (const List& list)
    {
        // The list must not be empty, as nextInt needs a bound above zero. The element is returned
        // by value, but a copied ValueTree still refers to the same node, so changing a picked
        // node changes the tree it came from.
        return list[std::size_t (random.nextInt (int (list.size())))];
    }

    /** Each kind of node is as likely as any other, however few there are of it. */
    juce::ValueTree pickNode (const juce::ValueTree& root)
    {
        // Picking a type first and a node second evens out the odds: with 200 nodes of one type
        // and a single node of another, that single node is picked half the time instead of once
        // in 201.
        std::map<juce::String, std::vector<juce::ValueTree>> byType;
        // A std::function, because the lambda has to call itself for the children.
        const std::function<void (const juce::ValueTree&)> collect = [&] (const juce::ValueTree& parent)
        {
            for (const auto& child : parent)
            {
                // Nodes without properties, and those whose type starts with KIV, share one group
                // under the empty name. Together they count as a single kind, so they don't draw
                // damage away from the nodes that carry values.
                byType[child.getNumProperties() > 0 && ! child.getType().toString().startsWith ("KIV")
                           ? child.getType().toString()
                           : ""]
                    .push_back (child);
                collect (child);
            }
        };

        collect (root);
        // A tree without children has nothing to group, so the root itself is returned.
        return byType.empty() ? root : pick (std::next (byType.begin(), random.nextInt (int (byType.size())))->second);
    }

    // The tree is passed by value, yet the caller's patch changes, since both handles share the
    // same nodes.
    void damage (juce::ValueTree root)
    {
        auto node = pickNode (root);
        // Out of 20, one case each removes a node, duplicates one, strips one or adds a
        // modulation. Six cases (4 to 9) spoil one of the named properties and ten spoil the
        // value, so most damage leaves the structure whole and gets past a check of the outline.
        const auto kind = random.nextInt (20);

        // Removing a node takes its whole subtree along, so later calls on the same patch may find
        // far fewer nodes.
        if (kind == 0)
            node.getParent().removeChild (node, nullptr);
        else if (kind == 1)
            pickNode (root).appendChild (node.createCopy(), nullptr);
        else if (kind == 2)
            node.removeAllProperties (nullptr);
        else if (kind == 3)
            node.appendChild (
                { "MODULATION", { { "source", random.nextInt (5) - 1 }, { "scale", pick (hostileTexts) } } }, nullptr);
        else if (kind < 10)
            node.setProperty (pick (std::array { "id", "source", "scale", "midi", "automation", "locked" }),
                              pick (hostileTexts), nullptr);
        else
            node.setProperty ("value", pick (hostileTexts), nullptr);
    }

    // Damages a file as raw bytes. The block must not be empty, because its size is the bound for
    // the random numbers.
    void damage (juce::MemoryBlock& bytes, int within)
    {
        // Half the time the file is cut to a random shorter length, possibly to nothing. The limit
        // in within plays no part here.
        if (random.nextBool())
            return bytes.setSize (std::size_t (random.nextInt (int (bytes.getSize()))));

        // Otherwise four bytes in the first within bytes are overwritten. A position may come up
        // twice, or get the value it already had, so the result can equal the original.
        for (int count = 0; count < 4; ++count)
            bytes[random.nextInt (std::min (within, int (bytes.getSize())))] =
                char (pick (std::array { 0, 0xff, 0x7f, random.nextInt (256) }));
    }

    // The fixed seed repeats the same choices in each run, and a longer run begins with the rounds
    // of a shorter one.
    juce::Random random { 1 };
};

struct DamagedInput : testing::Test, PluginRig
{
    void expectFiniteSound()
    {
        // Feeding noise rather than silence gives the processing something to work on. A single
        // NaN or infinity in the output fails the check.
        EXPECT_TRUE (isFinite ({ playInBlocks (processor, generate (noise (0.25f), 2048), { blockSize }) }));
    }

    const TemporaryFolder temporary;
    Vandal vandal;
};

/** What the sample player made of the last file it was given: an error, or audio to play. */
struct LoadOutcome : play::Processor::Listener
{
    // Registers itself for as long as it lives, so the watched player has to outlive it.
    explicit LoadOutcome (play::Processor& watched) : player (watched) { player.addListener (this); }
    ~LoadOutcome() override { player.removeListener (this); }

    // Must be called before each load, or the result of the previous file would be taken for that
    // of the next.
    void forget()
    {
        error.reset();
        source.reset();
    }

    void loadingFailed (const juce::String& message) override { error = message; }
    void sourceChanged (const std::shared_ptr<play::Source>& changed) override { source = changed; }

    // A source without channels is no sound, and one non-finite sample in any channel spoils it. A
    // source with channels but no samples still counts.
    bool isSound() const
    {
        if (source == nullptr || source->getNumChannels() == 0)
            return false;

        for (int channel = 0; channel < source->getNumChannels(); ++channel)
            if (! std::all_of (source->samples.getReadPointer (channel),
                               source->samples.getReadPointer (channel) + source->getNumSamples(),
                               [] (float sample) { return std::isfinite (sample); }))
                return false;

        return true;
    }

    play::Processor& player;
    std::optional<juce::String> error;
    std::shared_ptr<play::Source> source;
};

// A file that can't be read counts as not holding the bytes.
bool holds (const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::MemoryBlock found;
    return file.loadFileAsData (found) && found == bytes;
}
/** In the file itself, or in a copy set aside beside it. */
bool isKept (const juce::File& file, const juce::MemoryBlock& bytes)
{
    const auto copies = file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "*.damaged");
    return holds (file, bytes) || std::ranges::any_of (copies, [&] (const auto& copy) { return holds (copy, bytes); });
}
} // namespace

using DamagedPatches = DamagedInput;

TEST_F (DamagedPatches, EachLoadsAndPlaysOrIsRefusedAndTheFileIsUntouched)
{
    buildFullPatch (processor);
    // The intact patch is saved once and decoded anew in each round, so damage doesn't pile up
    // from round to round.
    const auto sound = saveState (processor);
    const auto file = temporary.getChildFile ("damaged.kivtools");
    const OpenEditor open (processor);
    open.editor->setSize (1600, 900);
    user.yes = false;

    const auto numRounds = getNumRounds (40);
    auto numLoaded = 0;

    for (int round = 0; round < numRounds && ! HasFailure(); ++round)
    {
        SCOPED_TRACE (round);
        const auto patch = common::decodePatch (sound);

        for (int count = 0; count < 30; ++count)
            vandal.damage (patch);

        // Only the first units are in view, and so painted.
        auto units = patch.getChildWithName ("units");

        // Moves the first unit to the end, round % 8 times: round 10 does so twice and brings the
        // third unit to the front. If the damage removed the units node, the calls act on an
        // invalid tree and do nothing.
        for (int count = 0; count < round % 8; ++count)
            units.moveChild (0, units.getNumChildren() - 1, nullptr);

        auto bytes = common::encodePatch (patch);

        // Rounds 4, 9, 14 and so on also damage the encoded bytes, which tests the decoder and not
        // only the reading of a well-formed tree.
        if (round % 5 == 4)
            vandal.damage (bytes, int (bytes.getSize()));

        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        processor.fileManager.loadStateFromFile (file);

        const auto isLoaded = processor.fileManager.getCurrentFile() == file;
        // Exactly one of the two must hold: the file became the current one, or the user was shown
        // an error.
        EXPECT_NE (juce::String (user.takeTitles()).contains ("Loading error"), isLoaded);
        numLoaded += isLoaded ? 1 : 0;

        expectFiniteSound();
        // Sound is checked on both sides of this, as handling pending messages and painting may
        // still change what the load set up.
        pumpFor (std::chrono::milliseconds (40));
        open.paint();
        expectFiniteSound();

        // After a refusal a save asks where to, and so cannot write over the file.
        if (! isLoaded)
            processor.fileManager.saveCurrentFile();

        EXPECT_TRUE (holds (file, bytes));
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    }

    // Guards the test itself. With 40 rounds, more than 10 must load and at least one must be
    // refused, or one of the two paths would go unchecked.
    EXPECT_GT (numLoaded, numRounds / 4);
    EXPECT_LT (numLoaded, numRounds);
}

TEST_F (DamagedInput, AnAudioFileLoadsOrGivesAnErrorAndIsUntouched)
{
    addUnit (play::ids::type).getParameter (play::ids::globalPlay).setRealValueAsGesture (1.0f);
    auto& player = dynamic_cast<common::UnitProcessorWrapper&> (processor.unitGraph.getModule (0));
    const OpenEditor open (processor);
    LoadOutcome outcome (Rig::getProcessor<play::Processor> (player));
    const auto tone = generate (sine (440.0, 0.5f), 6000);
    std::map<juce::String, juce::MemoryBlock> sounds;

    for (const juce::String extension : { ".wav", ".aiff", ".flac" })
        ASSERT_TRUE (writeAudioFile (temporary.getChildFile ("sound" + extension), { tone, tone }, 44100.0)
                         .loadFileAsData (sounds[extension]));

    // An Ogg page holds about half a second of noise: some of the cut files still hold a whole page of sound.
    const auto hiss = generate (noise (0.5f), 3 * 44100);
    ASSERT_TRUE (
        writeAudioFile (temporary.getChildFile ("sound.ogg"), { hiss, hiss }, 44100.0).loadFileAsData (sounds[".ogg"]));

    // The framework writes no MP3, so these are frames of silence, 1152 samples each at 48 kHz.
    const std::string silentFrame = "\xff\xfb\x94" + std::string (381, '\0');

    // Adds up to 57600 samples, or 1.2 seconds, so a cut file often still has whole frames.
    for (int count = 0; count < 50; ++count)
        sounds[".mp3"].append (silentFrame.data(), silentFrame.size());

    for (const auto& [extension, sound] : sounds)
    {
        auto numLoaded = 0;

        for (int round = 0; round < getNumRounds (12); ++round)
        {
            SCOPED_TRACE (juce::String (round) + extension);
            auto bytes = sound;
            // Even rounds overwrite bytes near the start, where the headers are, and odd rounds
            // anywhere in the file.
            vandal.damage (bytes, round % 2 == 0 ? 128 : int (bytes.getSize()));

            const auto file = temporary.getChildFile (juce::String (round) + extension);
            ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
            outcome.forget();
            loadIntoPlayer (player, file);

            // A failure leaves nothing playing.
            EXPECT_NE (outcome.error.has_value(), outcome.isSound());
            EXPECT_NE (outcome.error.value_or ("?"), "");
            numLoaded += outcome.isSound() ? 1 : 0;

            expectFiniteSound();
            open.paint();
            EXPECT_TRUE (holds (file, bytes));
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        }

        // Not every damage is refused: some leave a file that still plays.
        EXPECT_GT (numLoaded, 0) << extension;
    }
}

TEST (DamagedSettings, AnInstanceStartsWithThemAndShowsItsEditor)
{
    const auto file = getUserDataDirectory().getChildFile ("KIV Tools Ostinel.settings");
    ASSERT_TRUE (file.create());
    Vandal vandal;

    for (int round = 0; round < getNumRounds (16); ++round)
    {
        SCOPED_TRACE (round);
        juce::PropertySet settings;

        for (const auto* key : { "currentFile", "recentFiles", "recordingDirectory", "lastUpdateCheck",
                                 "skipUpdateVersion", "limiterDefault", "scaleFactor-plugin", "windowState-plugin" })
            settings.setValue (key, vandal.pick (hostileTexts));

        // Round 0 writes 100,000 opening tags and closes none, 1.2 million bytes in all, which
        // would exhaust the stack of a parser that recurses without a limit.
        const auto text = round == 0 ? juce::String::repeatedString ("<PROPERTIES>", 100'000)
                                     : settings.createXml ("PROPERTIES")->toString();
        juce::MemoryBlock bytes (text.toRawUTF8(), text.getNumBytesAsUTF8());

        if (round % 4 == 3)
            vandal.damage (bytes, int (bytes.getSize()));

        // The file has to be in place before the rig is built, since the new instance reads its
        // settings as it starts.
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

        PluginRig rig;
        EXPECT_TRUE (isKept (file, bytes));
        OpenEditor (rig.processor).paint();
        EXPECT_EQ (rig.settle(), 1.0f);
        EXPECT_TRUE (juce::File (rig.processor.fileManager.getRecordingDirectory()).isDirectory());
    }

    // Only round 0 wrote nested tags, so this also shows that later rounds didn't overwrite the
    // copy set aside first.
    EXPECT_TRUE (file.withFileExtension ("damaged").loadFileAsString().startsWith ("<PROPERTIES><PROPERTIES>"));
    file.deleteFile();
}
} // namespace kiv::test
