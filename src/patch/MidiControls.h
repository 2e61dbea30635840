#pragma once

#include "core/mapping/MidiControl.h"
#include "core/realtime/RTList.h"
#include "patch/Mappings.h"

namespace kiv::common
{
/** Every controller, note and pitch wheel of the 16 channels, connected to parameters as their "midi" attributes say,
    and MIDI learn. Message thread, except for dispatch and sendFeedback.
*/
struct MidiControls final : Mappings
{
    /** A running learn: it receives the controls that move, in place of their parameters. */
    struct Learner final : MappableParameter::AssignmentLearner, private Notifier::TimerListener
    {
        explicit Learner (MappableParameter& parameter);
        ~Learner() override;

        MappableParameter& getParameter() const noexcept { return parameter; }

        /** The control that moved last; null while waiting. */
        MidiControl* getLearnedControl() const noexcept { return learnedControl; }

        /** Null goes back to waiting. Any thread. */
        void setLearnedControl (MidiControl* control) noexcept;

        /** Called on the message thread a little after each setLearnedControl. */
        std::function<void (MidiControl*)> onControlLearned;

    private:
        void notifierChanged() override;

        MappableParameter& parameter;
        std::atomic<MidiControl*> learnedControl { nullptr };
        Notifier notifier;

        JUCE_DECLARE_WEAK_REFERENCEABLE (Learner)
    };

    struct LearnListener
    {
        virtual ~LearnListener() = default;

        /** Any earlier learner is gone by now, with no learningFinished. */
        virtual void learningStarted (Learner&) = 0;
        virtual void learningFinished (MappableParameter&) {}
    };

    static constexpr int numChannels = 16;
    static constexpr int numNumbers = 128;

    MidiControls (juce::UndoManager& undoManager, ModuleGraphProcessor& units, ModuleGraphProcessor& modulations,
                  const std::vector<MappedDocument*>& fixedDocuments);
    ~MidiControls() override;

    // Channels count from 1, numbers from 0.
    MidiControl& getCCControl (int channel, int number) const noexcept;
    MidiControl& getNoteControl (int channel, int number) const noexcept;
    MidiControl& getPitchControl (int channel) const noexcept;

    /** Null when no control has this key. */
    MidiControl* getControl (const juce::String& key) const;

    /** Channel by channel: the controllers, the notes, the pitch wheel. */
    void forEachControl (const std::function<void (MidiControl&)>& visit) const;

    /** In the order of connection. */
    void forEachMappedParameter (const std::function<void (MappableParameter&)>& visit) override;

    /** Starts a learn, dropping one that is running. */
    void learnMidi (MappableParameter& parameter) override;

    /** Ends the learn, and assigns what it learned as one undo step. */
    void stopLearning();

    /** Null unless a learn is running. */
    Learner* getLearner() const noexcept { return learner.get(); }

    /** Tells the new listener of a running learn. */
    void addLearnListener (LearnListener* listener);
    void removeLearnListener (LearnListener* listener) { learnListeners.remove (listener); }

    /** Moves the parameters that a block's events are mapped to, or feeds the learner. Audio thread. */
    void dispatch (const juce::MidiBuffer& midi) noexcept;

    /** Ends a block: counts the holds down and adds a message for each mapped parameter that something else moved.
        The buffer must have room for feedbackBytesPerBlock. Audio thread.
    */
    void sendFeedback (juce::MidiBuffer& midi, float sampleRate) noexcept;

    static constexpr int feedbackBytesPerBlock = 8192;

private:
    struct Move
    {
        MidiControl* control = nullptr;
        float value = 0.0f;
    };

    Move decode (const juce::MidiMessageMetadata& event) const noexcept;
    bool offerToLearner (MidiControl& control) noexcept;
    void replaceLearner (std::unique_ptr<Learner> next);
    void assign (MappableParameter& parameter, MidiControl& control);
    void endLearn();

    void midiMappingRemoved (MappableParameter& parameter) override;
    void midiMappingChanged (MappableParameter& parameter, const juce::String& controlKey) override;
    void documentWillBeDestroyed (MappedDocument& document) override;
    void targetConnected (MappableParameter& parameter) override;
    void targetDisconnected (MappableParameter& parameter) override;

    juce::UndoManager& undoManager;
    std::vector<std::unique_ptr<MidiControl>> controls;
    RTArray<MidiControl> connectedControls;

    juce::SpinLock learnLock;
    std::unique_ptr<Learner> learner;
    juce::ListenerList<LearnListener> learnListeners;
};
} // namespace kiv::common
