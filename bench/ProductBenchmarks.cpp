#include "ProductBenchmarks.h"

#include "CpuClock.h"
#include "engine/Registry.h"
#include "modulations/agitation/Description.h"
#include "modulations/peak/Description.h"
#include "support/FullLoad.h"
#include "support/RandomUser.h"
#include "support/Rig.h"
#include "units/viz/Description.h"

#include <benchmark/benchmark.h>

#include <fstream>

// All of these run the plug-in's processor, in stereo at 48 kHz.
//   slowest_block_us   the longest that the audio thread took for 64 samples meanwhile; the deadline is 1333
//   MB                 the resident memory of the whole process
//   core_%             the share of one core that every thread but the audio thread takes

namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace kiv::test
{
namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/** Plays noise or silence at the pace of a sound card. */
struct PacedAudio
{
    PacedAudio (juce::AudioProcessor& processor, float level)
        : thread ([this, &processor, level] (const std::stop_token& stop) { play (processor, level, stop); })
    {
    }

    void play (juce::AudioProcessor& processor, float level, const std::stop_token& stop)
    {
        constexpr auto blockDuration = std::chrono::nanoseconds (1s) * blockSize / 48000;

        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        auto signal = noise (level);

        for (auto due = Clock::now(); ! stop.stop_requested(); std::this_thread::sleep_until (due += blockDuration))
        {
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                std::generate_n (buffer.getWritePointer (channel), blockSize, [&] { return signal (48000.0); });

            const auto start = Clock::now();
            processor.processBlock (buffer, midi);
            slowestBlockSeconds =
                std::max (slowestBlockSeconds.load(), std::chrono::duration<double> (Clock::now() - start).count());
            cpuSeconds = readThreadSeconds();
        }
    }

    std::atomic<double> slowestBlockSeconds { 0.0 }, cpuSeconds { 0.0 };
    std::jthread thread;
};

/** Sleeps between messages, as a real program does. The tests' pump polls, which costs more than a quiet editor. */
void runMessageLoop (Clock::duration duration)
{
    for (const auto end = Clock::now() + duration; Clock::now() < end;)
        juce::detail::dispatchNextMessageOnSystemQueue (false);
}

/** 0 where the system does not say. */
double readResidentMegabytes()
{
    std::ifstream status ("/proc/self/status");

    for (std::string line; std::getline (status, line);)
        if (line.starts_with ("VmRSS:"))
            return std::stod (line.substr (6)) / 1024.0;

    return 0.0;
}

common::UnitProcessorWrapper& insertUnit (PluginRig& rig, const juce::Identifier& type)
{
    auto& graph = rig.processor.unitGraph;
    rig.addUnit (type);
    return dynamic_cast<common::UnitProcessorWrapper&> (graph.getModule (graph.getModules().size() - 1));
}

void addFullUnits (PluginRig& rig)
{
    for (const auto* type : common::getUnitRegistry())
        applyFullLoad (insertUnit (rig, type->identifier));

    // Where the plug-in's editor keeps its last bounds. The patch's size counts only once a patch is loaded.
    rig.processor.settings.setValue ("windowState-plugin", "0 0 1600 900");
}

/** Narrows the frames so that all of them are on the screen, and painted, at once. */
void fitAllUnitsIntoView (PluginRig& rig)
{
    for (const auto& unit : rig.processor.unitGraph.getUnits())
        unit->getDocument().setProperty (common::unitIds::editorAspectRatio, 0.24);
}

void makeInstance (benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state)
        PluginRig();
}

void measureMemory (benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state)
    {
        PluginRig rig;
        addFullUnits (rig);

        // Long enough to fill every delay line.
        playInBlocks (rig.processor, generate (noise (0.25f), 30 * 48000), { blockSize });
        state.counters["MB"] = readResidentMegabytes();
    }
}

void insertWithEditorOpen (benchmark::State& state, const juce::Identifier& type)
{
    PluginRig rig;
    const OpenEditor open (rig.processor);
    const PacedAudio audio (rig.processor, 0.25f);

    for ([[maybe_unused]] const auto iteration : state)
    {
        insertUnit (rig, type);

        state.PauseTiming();
        pumpFor (100ms);
        rig.processor.getUndoManager().undo();
        state.ResumeTiming();
    }

    state.counters["slowest_block_us"] = 1.0e6 * audio.slowestBlockSeconds;
}

void openEditor (benchmark::State& state)
{
    PluginRig rig;
    addFullUnits (rig);

    for ([[maybe_unused]] const auto iteration : state)
        OpenEditor (rig.processor).paint();
}

void watchEditor (benchmark::State& state, float inputLevel, const std::function<void (PluginRig&)>& adjust)
{
    constexpr auto watched = 5s;

    PluginRig rig;
    addFullUnits (rig);
    adjust (rig);

    const OpenEditor open (rig.processor);
    const PacedAudio audio (rig.processor, inputLevel);
    const auto readOtherThreads = [&] { return readProcessSeconds() - audio.cpuSeconds; };
    pumpFor (2s);

    for ([[maybe_unused]] const auto iteration : state)
    {
        const auto start = readOtherThreads();
        runMessageLoop (watched);
        state.counters["core_%"] = 100.0 * (readOtherThreads() - start) / static_cast<double> (watched.count());
    }
}

void scrollToLastUnits (PluginRig& rig)
{
    auto& modules = rig.processor.unitGraph.getModules();

    for (int moved = 0; moved < 4; ++moved)
        modules.moveModule (0, modules.size() - 1);
}

void silencePatch (PluginRig& rig)
{
    const auto units = rig.processor.unitGraph.getUnits();
    const auto analyser =
        std::ranges::find (units, viz::ids::type, [] (const auto* unit) { return unit->getDescription().identifier; });
    rig.processor.unitGraph.getModules().removeModule (static_cast<int> (analyser - units.begin()));

    for (const auto& unit : rig.processor.unitGraph.getUnits())
        setAllVoices (*unit, false);
}

/** A voice's parameters are named after its number. Switches and choices are left alone, so that every voice plays. */
bool isVoiceParameter (const FloatParameter& parameter)
{
    const auto id = parameter.getIdentifier().toString();
    const auto number = id.fromLastOccurrenceOf ("_", false, false);

    return dynamic_cast<const ModulatedParameter*> (&parameter) != nullptr && ! parameter.isDiscrete()
           && number.isNotEmpty() && number.containsOnly ("0123456789");
}

/** Two sources that move all the time, one of them following the input, each wired to every other voice parameter of
    every unit, so that every voice's readings change at every frame.
*/
void wireEveryVoice (PluginRig& rig)
{
    auto& sources = rig.processor.modulationGraph.getModules();
    sources.insertModule (0, agitation::description.identifier, 0);
    sources.insertModule (1, peak::description.identifier, 1);

    auto& agitation = *rig.processor.modulationGraph.getSources()[0];
    auto& peak = *rig.processor.modulationGraph.getSources()[1];
    Rig::set (agitation, agitation::ids::freq, 2.0f);
    auto useAgitation = true;

    for (const auto& unit : rig.processor.unitGraph.getUnits())
        for (auto* parameter : unit->getDocument().getParameters())
            if (isVoiceParameter (*parameter))
                Rig::wire (std::exchange (useAgitation, ! useAgitation) ? agitation : peak, *unit,
                           parameter->getIdentifier(), 0.2f);
}

template <typename Function, typename... Arguments>
void add (const juce::String& name, int iterations, Function function, Arguments... arguments)
{
    benchmark::RegisterBenchmark (name.toRawUTF8(), function, arguments...)
        ->Iterations (iterations)
        ->Unit (benchmark::kMillisecond);
}
} // namespace

void addProductBenchmarks()
{
    add ("memory/full", 1, measureMemory);
    add ("instance", 10, makeInstance);

    for (const auto* type : common::getUnitRegistry())
        add ("insert/" + type->identifier.toString(), 5, insertWithEditorOpen, type->identifier);

    add ("editor/open", 3, openEditor);
    add ("editor/first-units", 1, watchEditor, 0.25f, [] (PluginRig&) {});
    add ("editor/last-units", 1, watchEditor, 0.25f, scrollToLastUnits);
    add ("editor/all-units", 1, watchEditor, 0.25f, fitAllUnitsIntoView);
    add ("editor/silent", 1, watchEditor, 0.0f, silencePatch);
    add ("editor/wired", 1, watchEditor, 0.25f, wireEveryVoice);
}
} // namespace kiv::test
