/*
 * Writes signals to audio files for tests and has a sample player load them; both functions throw
 * when they cannot finish.
 */
#include "support/AudioFiles.h"

#include "support/Pump.h"
#include "support/Rig.h"
#include "units/play/Processor.h"

namespace kiv::test
{
juce::File writeAudioFile (const juce::File& file, const Audio& audio, double sampleRate)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    // The extension must be one that the basic formats know.
    auto& format = *formats.findFormatForFileExtension (file.getFileExtension());

    file.deleteFile();
    file.create();

    const std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (file.createOutputStream().release(), sampleRate, static_cast<unsigned> (audio.size()),
                                format.getPossibleBitDepths().getLast(), {}, 0));

    std::vector<const float*> channels;

    for (const auto& channel : audio)
        channels.push_back (channel.data());

    // The first channel sets the length, so there must be one, and no other may be shorter.
    if (writer == nullptr
        || ! writer->writeFromFloatArrays (channels.data(), static_cast<int> (audio.size()),
                                           static_cast<int> (audio.front().size())))
        throw std::runtime_error ("the audio file could not be written");

    return file;
}

void loadIntoPlayer (common::UnitProcessorWrapper& player, const juce::File& file)
{
    auto& processor = Rig::getProcessor<play::Processor> (player);
    processor.loadFile (file, true);
    // The waiting messages go first, so that isLoading is not asked before they have had their
    // effect.
    pumpPending();

    if (! pumpUntil ([&] { return ! processor.isLoading(); }))
        throw std::runtime_error ("the load never ended");
}
} // namespace kiv::test
