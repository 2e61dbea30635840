/*
 * Renders the generators in stages, so that the envelope followers and the noises of different
 * generators can each be processed in one go. The mixer calls renderWet(), which collects the
 * sounding generators, gathers their follower tasks, then their noise tasks, and at last lets them
 * add to the cleared outputs.
 */
#include "units/gen/Processor.h"

#include "core/MakeArray.h"
#include "core/dsp/Channels.h"

namespace kiv::gen
{
Processor::Processor (ProcessorSettings settings, Document& unitDocument)
    : document (unitDocument),
      generators (makeArray<numGenerators> ([&] (size_t index) { return Generator (settings, unitDocument, index); })),
      mixer (settings, document, ids::mix)
{
}

void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    mixer.process (buffers, [this] (IOBlocks wet) { renderWet (wet); });
}

void Processor::clearAudio()
{
    for (auto& generator : generators)
        generator.clearAudio();
}

void Processor::renderWet (IOBlocks buffers) noexcept
{
    // Left unset beyond numSounding, like the task arrays beyond their own counts, hence the
    // first() on each span.
    std::array<Generator*, numGenerators> sounding;
    size_t numSounding = 0;

    for (auto& generator : generators)
        if (generator.prepare())
            sounding[numSounding++] = &generator;

    std::array<EnvelopeFollower::Task, numGenerators> followers;
    size_t numFollowers = 0;

    for (size_t rank = 0; rank < numSounding; ++rank)
    {
        // The rank counts sounding generators alone: if just the second and fifth sound, they get
        // 0 and 1 of 2.
        sounding[rank]->chooseChannels (static_cast<int> (rank), static_cast<int> (numSounding));

        if (const auto task = sounding[rank]->listen (buffers.inputs))
            followers[numFollowers++] = *task;
    }

    EnvelopeFollower::process (std::span (followers).first (numFollowers));

    std::array<NoiseGenerator::Task, numGenerators> noises;
    size_t numNoises = 0;

    for (auto* generator : std::span (sounding).first (numSounding))
        if (const auto task = generator->startNoise())
            noises[numNoises++] = *task;

    NoiseGenerator::render (std::span (noises).first (numNoises));

    // Not before now: the outputs may be the inputs.
    clearChannels (buffers.outputs);

    for (auto* generator : std::span (sounding).first (numSounding))
        generator->render (buffers.outputs);
}
} // namespace kiv::gen
