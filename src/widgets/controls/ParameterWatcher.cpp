/*
 * Reports changes of a parameter's value, mappings and lock through callbacks. Value changes on
 * the thread that built the watcher are reported at once, others when the poller runs, so the
 * watcher must be built on the message thread. Both routes end in reportValue().
 */
#include "widgets/controls/ParameterWatcher.h"

#include "core/document/Document.h"

namespace kiv
{
ParameterWatcher::ParameterWatcher (FloatParameter& watched) : parameter (watched)
{
    poller.onChange = [this] { reportValue(); };
    // The casts pick the overload, as this object is a listener of both kinds.
    parameter.addListener (static_cast<juce::AudioProcessorParameter::Listener*> (this));
    parameter.addListener (static_cast<MappableParameter::Listener*> (this));
}

ParameterWatcher::~ParameterWatcher()
{
    parameter.removeListener (static_cast<MappableParameter::Listener*> (this));
    parameter.removeListener (static_cast<juce::AudioProcessorParameter::Listener*> (this));
}

void ParameterWatcher::parameterValueChanged (int, float)
{
    // A host calls from its audio thread, which must not post messages: the poller finds those changes.
    if (std::this_thread::get_id() == messageThread)
        reportValue();
}

void ParameterWatcher::reportValue()
{
    const auto value = parameter.getValue();

    // The value is stored before the callback runs, so when the poller follows a direct report of
    // the same value, it stays silent.
    if (std::exchange (lastValue, value) != value && onValueChanged)
        onValueChanged();
}

void ParameterWatcher::mappingChanged()
{
    const auto locked = parameter.isLocked();
    const auto& globals = parameter.getDocument().getGlobals();
    const auto lockChanged = std::exchange (wasLocked, locked) != locked;

    if (onMappingChanged)
        onMappingChanged();

    // The stored lock state was updated above even during a load or undo, so the next edit is
    // compared with the real state.
    if (lockChanged && onLockEdited && ! globals.isLoading() && ! globals.undoManager.isPerformingUndoRedo())
        onLockEdited (locked);
}
} // namespace kiv
