/*
 * Rebuilds the processor when the rate or the channel counts change, while the document stays.
 * prepare tears the old one down, sets the document's control rate and then either reports a
 * refused layout or creates a new processor. Listeners hear of the teardown before the processor
 * dies, and of the new one after its latency is set.
 */
#include "core/module/ModuleProcessorWrapper.h"

namespace kiv
{
ModuleProcessorWrapper::ModuleProcessorWrapper (ModuleDescription moduleDescription)
    : description (std::move (moduleDescription))
{
}

// The derived part is gone by now, so processorWillBeDestroyed is not called here. The processor
// is declared after the document and therefore dies before it.
ModuleProcessorWrapper::~ModuleProcessorWrapper() { listeners.call (&Listener::processorWillChange); }

void ModuleProcessorWrapper::prepare (float sampleRate)
{
    const ProcessorSettings wanted { sampleRate, getTotalNumInputChannels(), getTotalNumOutputChannels() };

    if (std::exchange (settings, wanted) == wanted)
        return;

    destroyProcessor();
    document->setControlRate (settings.getControlRate());
    layoutRefused = ! description.isBusesLayoutSupported (getBusesLayout());

    if (layoutRefused)
        notifyLayoutUnsupported();
    else
        createProcessor();
}

void ModuleProcessorWrapper::destroyProcessor()
{
    listeners.call (&Listener::processorWillChange);
    processorWillBeDestroyed();
    moduleProcessor.reset();
}

void ModuleProcessorWrapper::createProcessor()
{
    // Memory can also run out in prepared or processorCreated, when the processor already exists,
    // so the handler goes through the full teardown.
    try
    {
        moduleProcessor = description.createProcessor (settings, *document, getPatchFile());
        moduleProcessor->prepared();
        processorCreated();
    }
    catch (const std::bad_alloc&)
    {
        // The module passes its audio through and keeps its settings.
        destroyProcessor();
        return;
    }

    setLatencySamples (moduleProcessor->getLatencySamples());
    listeners.call (&Listener::processorChanged, *moduleProcessor);
}

void ModuleProcessorWrapper::notifyLayoutUnsupported() { listeners.call (&Listener::layoutUnsupported); }

void ModuleProcessorWrapper::process (IOBlocks buffers, juce::MidiBuffer& midi)
{
    if (moduleProcessor == nullptr)
        return;

    document->stepParameters();
    moduleProcessor->process (buffers, midi);
}

void ModuleProcessorWrapper::releaseResources()
{
    if (moduleProcessor != nullptr)
        moduleProcessor->releaseResources();
}
} // namespace kiv
