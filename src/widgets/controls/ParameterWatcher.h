#pragma once

#include "core/parameters/FloatParameter.h"

namespace kiv
{
/** Tells a control what became of its parameter, always on the message thread. It calls nothing on construction. */
struct ParameterWatcher : private juce::AudioProcessorParameter::Listener, private MappableParameter::Listener
{
    explicit ParameterWatcher (FloatParameter& watched);
    ~ParameterWatcher() override;

    /** At once for a change made on the message thread, a moment later for any other. */
    std::function<void()> onValueChanged;

    /** The mappings, the MIDI learn or the lock changed. */
    std::function<void()> onMappingChanged;

    /** The lock was changed by an edit, which linked controls may copy: not by an undo, a redo or a load. */
    std::function<void (bool locked)> onLockEdited;

private:
    void parameterValueChanged (int, float) override;
    void parameterGestureChanged (int, bool) override {}
    void mappingChanged() override;
    void reportValue();

    FloatParameter& parameter;
    const std::thread::id messageThread = std::this_thread::get_id();
    float lastValue = parameter.getValue();
    bool wasLocked = parameter.isLocked();
    Notifier::PooledTimerListener<60> poller { { &parameter.notifier } };
};
} // namespace kiv
