#pragma once

#include "core/document/ParameterNode.h"
#include "core/parameters/SmoothedParameter.h"

#include <thread>

namespace kiv
{
struct AutomationParameter;
struct MidiControl;

/** A parameter as part of a document: stored, undone, locked and mapped. Message thread unless noted.

    setValueNotifyingHost on the message thread is an edit: it reaches the document at once and joins the open undo
    transaction, together with any glide or ramp that follows. For the parameters that a host sees this holds only
    inside a change gesture, since anything else comes from the host. All other moves reach the document a little
    later and leave the undo history alone.
*/
struct MappableParameter : SmoothedParameter
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** The automation slot, the MIDI control, the lock or the MIDI learner changed. */
        virtual void mappingChanged() = 0;
    };

    /** Whatever waits for a control to map this parameter to. */
    struct AssignmentLearner
    {
        virtual ~AssignmentLearner() = default;
    };

    /** The context menu of the parameter's controls, defined with the widgets. */
    struct MouseListener;

    MappableParameter (const juce::Identifier& id, const juce::String& name, juce::NormalisableRange<float> range,
                       float defaultRealValue, float smoothingSeconds);
    ~MappableParameter() override;

    /** Any thread. */
    void setValue (float newValue) override;

    /** Makes the open undo transaction bring the present value back, wherever the parameter moves from now on. */
    void rememberForUndo();

    Document& getDocument() const noexcept { return *document; }
    ParameterNode getNode() const { return { *document, node }; }

    /** The name, followed by its module's in brackets. */
    juce::String getQualifiedName() const;

    /** Any thread. */
    bool isLocked() const noexcept { return locked; }

    /** Writes through the undo manager, and stays bound across loads. */
    juce::Value getLockValue() const;

    MidiControl* getMidiControl() const noexcept { return midiControl; }
    AutomationParameter* getAutomationParameter() const noexcept { return automationParameter; }
    bool isMapped() const noexcept { return midiControl != nullptr || automationParameter != nullptr; }

    AssignmentLearner* getMidiLearner() const noexcept { return midiLearner; }
    void setMidiLearner (AssignmentLearner* learner);

    using SmoothedParameter::addListener;
    using SmoothedParameter::removeListener;

    /** Calls the new listener once. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

protected:
    /** Whether a setValue from this thread, now, is the user's edit. Any thread. */
    bool isBeingEdited() const;

private:
    friend struct AutomationParameter;
    friend struct Document;
    friend struct MidiControl;

    struct GestureWatcher : juce::AudioProcessorParameter::Listener
    {
        explicit GestureWatcher (MappableParameter& watched) : parameter (watched) {}

        void parameterValueChanged (int, float) override {}
        void parameterGestureChanged (int, bool starting) override;

        MappableParameter& parameter;
    };

    void woke() noexcept override;
    void movedSilently() noexcept override;

    void adoptNode (const juce::ValueTree& newNode);
    void applyStoredValue();
    void applyStoredLock();
    void storeValue();
    void tellMappingChanged();

    Document* document = nullptr;
    juce::ValueTree node;
    std::atomic<bool> needsStoring { false }, needsAnnouncing { false };
    bool storing = false;

    GestureWatcher gestureWatcher { *this };
    std::atomic<std::thread::id> gestureThread;
    int openGestures = 0;
    bool rememberedInGesture = false;

    RTValue<bool> locked;
    MidiControl* midiControl = nullptr;
    AutomationParameter* automationParameter = nullptr;
    AssignmentLearner* midiLearner = nullptr;
    juce::ListenerList<Listener> mappingListeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MappableParameter)
};
} // namespace kiv
