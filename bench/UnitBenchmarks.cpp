#include "UnitBenchmarks.h"

#include "CpuClock.h"
#include "support/FullLoad.h"
#include "support/Rig.h"

#include <benchmark/benchmark.h>

// Every patch runs through the main processor: stereo noise, 48 kHz, blocks of 64 samples.
//   core_%     the share of one core, from the thread's CPU time
//   p99.9_us   the time of the slowest block in a thousand; the deadline is 1333

namespace kiv::test
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr double warmUpSeconds = 1.5;
constexpr int measuredBlocks = 15000;
constexpr int noiseBlocks = 1024;

struct NoisePlayer
{
    void playBlock()
    {
        const auto start = static_cast<size_t> (blocksPlayed++ % noiseBlocks * blockSize);
        buffer.copyFrom (0, 0, &left[start], blockSize);
        buffer.copyFrom (1, 0, &right[start], blockSize);
        processor.processBlock (buffer, midi);
    }

    juce::AudioProcessor& processor;
    const Samples left = generate (noise (0.25f, 1), noiseBlocks* blockSize);
    const Samples right = generate (noise (0.25f, 2), noiseBlocks* blockSize);
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    int blocksPlayed = 0;
};

double measureSlowBlockSeconds (NoisePlayer& player)
{
    std::vector<double> durations (measuredBlocks);

    for (auto& duration : durations)
    {
        const auto start = readThreadSeconds();
        player.playBlock();
        duration = readThreadSeconds() - start;
    }

    std::ranges::sort (durations);
    return durations[measuredBlocks - measuredBlocks / 1000];
}

void measure (benchmark::State& state, const std::function<void (Rig&)>& buildPatch)
{
    Rig rig (sampleRate, 2);
    buildPatch (rig);
    rig.render (noise (0.25f), warmUpSeconds);

    // Reading the clock costs as much as a light unit, so the average has a run of its own.
    NoisePlayer player { rig.processor };
    const auto start = readThreadSeconds();

    for ([[maybe_unused]] const auto iteration : state)
        player.playBlock();

    const auto audioSeconds = static_cast<double> (state.iterations()) * blockSize / sampleRate;
    state.counters["core_%"] = 100.0 * (readThreadSeconds() - start) / audioSeconds;
    state.counters["p99.9_us"] = 1.0e6 * measureSlowBlockSeconds (player);
}

void addBenchmark (const juce::String& name, std::function<void (Rig&)> buildPatch)
{
    benchmark::RegisterBenchmark (name.toRawUTF8(), measure, buildPatch)
        ->Iterations (measuredBlocks)
        ->Unit (benchmark::kMicrosecond);
}
} // namespace

void addUnitBenchmarks()
{
    addBenchmark ("empty", [] (Rig&) {});

    for (const auto* type : common::getUnitRegistry())
    {
        const auto id = type->identifier;
        addBenchmark (id.toString() + "/idle", [id] (Rig& rig) { setAllVoices (rig.addUnit (id), false); });
        addBenchmark (id.toString() + "/full", [id] (Rig& rig) { applyFullLoad (rig.addUnit (id)); });
    }

    addBenchmark ("all/full",
                  [] (Rig& rig)
                  {
                      for (const auto* type : common::getUnitRegistry())
                          applyFullLoad (rig.addUnit (type->identifier));
                  });
}
} // namespace kiv::test
