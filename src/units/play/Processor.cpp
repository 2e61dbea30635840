/*
 * Renders playback, recording and the fade between them on the audio thread, while the message
 * thread keeps the source in step with a document property. Each change of that property arrives
 * in valueChanged, which loads a file, falls back on the finished take or clears the source. A new
 * source goes to the player as pending and to the listeners through sourceChanged. The handled
 * path is what tells a change that still needs work from the echo of one already dealt with.
 */
#include "units/play/Processor.h"

namespace kiv::play
{
Processor::Processor (ProcessorSettings processorSettings, Document& unitDocument, const juce::File& currentPatchFile)
    : document (unitDocument),
      settings (processorSettings),
      patchFile (currentPatchFile),
      recorder (settings, *this),
      player (settings, document),
      sourceValue (document.getPropertyAsValue (ids::source)),
      mixer (settings, document, ids::mix),
      globalPlay (document.getParameter<ModulatedParameter> (ids::globalPlay)),
      recordReader (document, ids::record),
      recordingFade (settings.sampleRate),
      playback (static_cast<size_t> (settings.numOutputs))
{
    formatManager.registerBasicFormats();
    recorder.addListener (this);
    sourceValue.addListener (this);
    // The listener hears only of later changes, so a source that the document already names is
    // acted on here. The formats must be registered by then, because loading uses them.
    valueChanged (sourceValue);
}

Processor::~Processor()
{
    sourceValue.removeListener (this);
    recorder.removeListener (this);
}

void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    stopRecordingWithTransport();
    recordingFade.follow (recordReader.readBool (settings.getControlRate()));
    recorder.process (buffers.inputs, recordingFade.isInputOnly());

    if (recordingFade.isPlaybackOnly())
    {
        renderPlayback (buffers);
    }
    else if (! recordingFade.isInputOnly())
    {
        // During a fade the playback is rendered into blocks of its own, so that blend gets it
        // apart from the outputs. The smaller count bounds the copy: 4 inputs and 2 outputs copy 2
        // blocks.
        std::copy_n (buffers.inputs.begin(), std::min (buffers.inputs.size(), playback.size()), playback.begin());
        renderPlayback (IOBlocks::inPlace (playback));
        recordingFade.blend (playback, buffers.outputs);
    }
}

void Processor::stopRecordingWithTransport() noexcept
{
    // Reacts to a flip in either direction. The exchange stands before the test for a recording,
    // so the last state is updated in every block and a flip made earlier cannot end a recording
    // begun later.
    if (const auto plays = globalPlay.isOn(); std::exchange (lastGlobalPlay, plays) != plays && recorder.isRecording())
        recordReader.getParameter().setValueSilently (0.0f);
}

void Processor::renderPlayback (IOBlocks buffers) noexcept
{
    mixer.process (buffers, [this] (IOBlocks wet) { player.process (wet.outputs); });
}

void Processor::addListener (Listener* listener)
{
    listeners.add (listener);

    if (isLoading())
        listener->loadingStarted (loadingProgress);

    if (lastError)
        listener->loadingFailed (*lastError);

    // A copy, because the listener may clear it.
    if (const auto notice = relocation)
        listener->fileRelocated (notice->missing, notice->found);

    if (const auto source = player.getLatestSource())
        listener->sourceChanged (source);
}

void Processor::loadFile (const juce::File& file, bool resetVisibleRange)
{
    // The flag survives valueChanged only because the handled path is emptied here; a change that
    // finds an older path there clears it.
    resetVisibleRangeOnLoad = resetVisibleRange;
    handledPath.reset();
    loader.reset();

    document.getUndoManager().beginNewTransaction ("load " + file.getFileName());
    sourceValue = file.getFullPathName();
    // Assigning the path it already holds would notify nobody, so the message is sent explicitly.
    // If two messages arrive, the second finds its path handled and returns.
    sourceValue.getValueSource().sendChangeMessage (false);
}

Error Processor::saveTake (const juce::File& file, int takeNumber)
{
    auto error = recorder.saveTake (file, takeNumber);

    if (! error)
        loadFile (file, false);

    return error;
}

void Processor::stopAll()
{
    for (const auto& id : ids::play)
        document.getParameter (id).setValueNotifyingHost (0.0f);

    globalPlay.setValueNotifyingHost (0.0f);
    recordReader.getParameter().setValueNotifyingHost (0.0f);

    // Last, or a playhead whose switch was still on would use up the request by starting again.
    for (auto& playhead : player.playheads)
        playhead.requestStop();
}

void Processor::valueChanged (juce::Value&)
{
    const auto path = sourceValue.toString();

    if (path == handledPath)
        return;

    // Undo or a snapshot has overtaken the load that asked for it.
    if (std::exchange (handledPath, path))
        resetVisibleRangeOnLoad = false;

    forgetFile();

    if (path.isNotEmpty())
    {
        currentFile = getStoredFile (path);
        relocateIfMissing (path);
        startLoading();
    }
    else if (const auto take = recorder.getFinishedTake())
    {
        showTake (take);
    }
    else
    {
        listeners.call (&Listener::fileChanged, currentFile, fileInfo);

        // During a recording the player keeps its source: recordingStarted has already sent the
        // listeners null, and the take replaces the source once it is ready.
        if (! recorder.isRecording())
        {
            listeners.call (&Listener::sourceChanged, nullptr);
            player.setPendingSource (nullptr);
        }
    }
}

void Processor::forgetFile()
{
    loader.reset();
    lastError.reset();
    currentFile = juce::File();
    fileInfo = {};
}

void Processor::showTake (const std::shared_ptr<Source>& take)
{
    // The audio thread hands a new take over by itself, and a second time would restart the playheads.
    if (player.getLatestSource() != take)
        player.setPendingSource (take);

    listeners.call (&Listener::sourceChanged, nullptr);
    listeners.call (&Listener::fileChanged, currentFile, fileInfo);
    listeners.call (&Listener::sourceChanged, take);
}

void Processor::relocateIfMissing (const juce::String& path)
{
    if (isRegularFile (currentFile))
        return;

    if (const auto found = findMovedFile (path, patchFile))
    {
        const auto missing = std::exchange (currentFile, *found);
        // Must be set before the property: the change that this causes then finds its path handled
        // and does not load the file a second time.
        handledPath = found->getFullPathName();
        document.setProperty (ids::source, *handledPath);

        relocation = Relocation { missing, *found };
        listeners.call (&Listener::fileRelocated, missing, *found);
    }
}

void Processor::startLoading()
{
    loader = std::make_unique<SampleLoader> (currentFile, settings, static_cast<SampleLoader::Delegate&> (*this));

    // A failure to start ends here, since loadingFailed destroys the loader that the lines below
    // would use.
    if (const auto error = loader->start (formatManager))
        return loadingFailed (*error);

    fileInfo = loader->getFileInfo();
    loadingProgress = 0.0;
    listeners.call (&Listener::loadingStarted, loadingProgress);
    listeners.call (&Listener::fileChanged, currentFile, fileInfo);
}

void Processor::loadingFinished (std::shared_ptr<Source> source)
{
    loader.reset();
    listeners.call (&Listener::sourceChanged, nullptr);
    garbageCollector.add (source);
    player.setPendingSource (source);

    // The exchange uses the flag up, so a later load by undo keeps the view. A file of 12.5
    // seconds sets the range to 12.5 and the offset to 0.
    if (std::exchange (resetVisibleRangeOnLoad, false))
    {
        document.getPropertyAsValue (ids::visibleRange) = source->getDurationSeconds();
        document.getPropertyAsValue (ids::visibleOffset) = 0.0;
    }

    listeners.call (&Listener::sourceChanged, source);
}

void Processor::loadingFailed (const juce::String& message)
{
    lastError = message;
    loader.reset();
    listeners.call (&Listener::sourceChanged, nullptr);
    player.setPendingSource (nullptr);
    listeners.call (&Listener::loadingFailed, message);
}

void Processor::recordingStarted (ScopesProcessor&, const std::atomic<int>&)
{
    listeners.call (&Listener::sourceChanged, nullptr);
}

void Processor::recordingFinished (const std::shared_ptr<Source>& take)
{
    if (sourceValue.toString().isNotEmpty())
    {
        document.getUndoManager().beginNewTransaction ("record");
        sourceValue = juce::String();
    }

    // An empty text is still a handled path, unlike an empty optional. A change message for the
    // cleared source that arrives later therefore returns early instead of showing the take again.
    handledPath = juce::String();
    forgetFile();
    document.setProperty (ids::visibleRange, take->getDurationSeconds());
    document.setProperty (ids::visibleOffset, 0.0);
    showTake (take);
}

bool Processor::recordingReady (const std::shared_ptr<Source>& take) noexcept
{
    // The result tells the recorder whether the player accepted the take. If it did not, showTake
    // hands the take over later.
    return player.trySetPendingSource (take);
}
} // namespace kiv::play
