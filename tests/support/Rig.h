#pragma once

#include "engine/MainProcessor.h"
#include "support/Signals.h"

#include <thread>

namespace kiv::test
{
/** Real values by parameter identifier. */
using Values = std::vector<std::pair<juce::Identifier, float>>;

/** A prepared main processor with settings in memory, played as a host would. Message thread.

    @code
    Rig rig;
    auto& unit = rig.addUnit (gain::ids::type, { { gain::ids::trim, -6.0f } });
    rig.settle();
    EXPECT_NEAR (levelAt (rig.render (sine (440.0), 0.1)[0], 440.0), 0.5f, 0.01f);
    @endcode
*/
struct Rig
{
    explicit Rig (double rate = 48000.0, int numChannels = 2);

    void prepare (double rate, int numInputs, int numOutputs, int hostBlockSize = blockSize);

    // Both append, then set the values.
    common::UnitProcessorWrapper& addUnit (const juce::Identifier& type, const Values& values = {});
    ModulationSource& addSource (const juce::Identifier& type, const Values& values = {});

    /** Sets a real value as an edit and skips its smoothing. The owner is a module, a stage or the main processor. */
    static void set (AudioProcessor& owner, const juce::Identifier& id, float value);
    static void set (AudioProcessor& owner, const Values& values);

    /** Sets a real value as a control does: the sound glides there. */
    static void glide (AudioProcessor& owner, const juce::Identifier& id, float value);

    static float get (AudioProcessor& owner, const juce::Identifier& id);

    static ModulationSource::ParameterLink& wire (ModulationSource& source, AudioProcessor& owner,
                                                  const juce::Identifier& id, float scale = 1.0f);

    /** Valid until the rig is prepared for another rate or other channels. */
    template <typename Processor>
    static Processor& getProcessor (ModuleProcessorWrapper& module)
    {
        return dynamic_cast<Processor&> (*module.getModuleProcessor());
    }

    /** Plays one Samples for each input and returns one, as long, for each output. Any allocation fails the test.
        A last host block that is not full is played with silence after the input, and that part of the output is lost.
    */
    Audio render (const Audio& input);

    /** The same signal on every input, for this long or to the end of that host block. */
    Audio render (const Signal& signal, double seconds);
    Audio renderBlocks (const Signal& signal, int numHostBlocks);

    /** Plays silence for longer than a new unit takes to fade in. */
    void settle (double seconds = 0.1) { render (silence(), seconds); }

    /** Plays noise on a thread of its own, as fast as it can, for as long as it lives. Any allocation there fails the
        test, and so does output that is not finite. The function may add MIDI to each block, on that thread.
    */
    struct AudioThread
    {
        explicit AudioThread (juce::AudioProcessor& processor, std::function<void (juce::MidiBuffer&)> addMidi = {});
        explicit AudioThread (Rig& rig, std::function<void (juce::MidiBuffer&)> addMidi = {})
            : AudioThread (rig.processor, std::move (addMidi))
        {
        }
        ~AudioThread();

        /** Returns once this many whole blocks have been played. Delivers no messages. */
        void waitForBlocks (int numBlocks = 1) const;

    private:
        std::atomic<bool> running { true };
        std::atomic<std::int64_t> blocksPlayed { 0 };
        std::thread thread;
    };

    juce::PropertySet settings;
    common::MainProcessor processor { settings };
    juce::UndoManager& undoManager = processor.getUndoManager();

    /** What the next render plays and what the last one gave, with positions counted from its start. */
    juce::MidiBuffer midiIn, midiOut;
};
} // namespace kiv::test
