/*
 * Builds one control for each controller, note and pitch wheel, and joins them to parameters. On
 * the message thread, changed mapping attributes connect and disconnect controls, and
 * connectedControls records which are in use. On the audio thread, dispatch decodes events and
 * drives those controls, and sendFeedback reports values back as MIDI. While a learn runs, moved
 * controls go to the learner instead, and stopLearning writes the last one into the parameter's
 * attributes. The two threads meet in connectedControls, in learnLock and in the learner's atomic
 * pointer.
 */
#include "patch/MidiControls.h"

#include "core/Identifiers.h"

namespace kiv::common
{
namespace
{
constexpr int learnPollHz = 10;

// 128 controllers, 128 notes and one pitch wheel make 257 places per channel.
constexpr int controlsPerChannel = 2 * MidiControls::numNumbers + 1;

constexpr int noteOffStatus = 0x80, noteOnStatus = 0x90, controllerStatus = 0xb0, pitchWheelStatus = 0xe0;
constexpr int messageBytes = 3;
constexpr int largestDataByte = 127;
constexpr float largestPitchWheel = 16383.0f;

// A buffer stores a position and a length with each message.
constexpr int bytesPerBufferedMessage = messageBytes + 6;

// Channels count from 1: note 60 on channel 2 has place 128 + 60 = 188 and index 257 + 188 = 445.
// Neither argument is checked.
std::size_t indexOf (int channel, int place) noexcept
{
    return static_cast<std::size_t> ((channel - 1) * controlsPerChannel + place);
}
} // namespace

MidiControls::Learner::Learner (MappableParameter& learning) : TimerListener (learnPollHz), parameter (learning)
{
    listenTo (notifier, false);
    parameter.setMidiLearner (this);
}

MidiControls::Learner::~Learner()
{
    // Weak references turn null before the parameter is told, so nobody reaches a half-destroyed
    // learner through one.
    masterReference.clear();
    parameter.setMidiLearner (nullptr);
}

void MidiControls::Learner::setLearnedControl (MidiControl* control) noexcept
{
    // The control is stored before the notification, so the callback finds it. After several moves
    // between two polls, the callback sees the latest.
    learnedControl = control;
    notifier.notify();
}

void MidiControls::Learner::notifierChanged()
{
    // A copy, since the callback may end the learn.
    if (const auto callback = onControlLearned)
        callback (getLearnedControl());
}

MidiControls::MidiControls (juce::UndoManager& patchUndoManager, ModuleGraphProcessor& units,
                            ModuleGraphProcessor& modulations, const std::vector<MappedDocument*>& fixedDocuments)
    : Mappings (units, modulations), undoManager (patchUndoManager)
{
    // The order of creation is the layout that indexOf computes; changing one without the other
    // makes the getters return wrong controls.
    for (int channel = 1; channel <= numChannels; ++channel)
    {
        for (int number = 0; number < numNumbers; ++number)
            controls.push_back (std::make_unique<CCMidiControl> (channel, number));

        for (int number = 0; number < numNumbers; ++number)
            controls.push_back (std::make_unique<NoteMidiControl> (channel, number));

        controls.push_back (std::make_unique<PitchMidiControl> (channel));
    }

    // Listening starts before any document is followed, so that connections made from then on
    // reach targetConnected.
    forEachControl ([this] (MidiControl& control) { control.addListener (this); });
    startFollowing (fixedDocuments);
}

MidiControls::~MidiControls()
{
    // The learner and the connections go while this class's members and overrides still exist. The
    // loop uses a copy because disconnecting edits the list through targetDisconnected.
    replaceLearner (nullptr);

    for (auto* control : connectedControls.getCopy())
        control->disconnect();
}

MidiControl& MidiControls::getCCControl (int channel, int number) const noexcept
{
    return *controls[indexOf (channel, number)];
}

MidiControl& MidiControls::getNoteControl (int channel, int number) const noexcept
{
    return *controls[indexOf (channel, numNumbers + number)];
}

MidiControl& MidiControls::getPitchControl (int channel) const noexcept
{
    return *controls[indexOf (channel, 2 * numNumbers)];
}

MidiControl* MidiControls::getControl (const juce::String& key) const
{
    // The numbers only narrow the search: the whole key must match.
    const auto channel = std::clamp (key.getIntValue(), 1, numChannels);
    // Clamping keeps the getters within the array whatever the text holds; a key that was out of
    // range then fails the comparison below.
    const auto number = std::clamp (key.fromLastOccurrenceOf (":", false, false).getIntValue(), 0, numNumbers - 1);

    for (auto* control :
         { &getCCControl (channel, number), &getNoteControl (channel, number), &getPitchControl (channel) })
        if (control->getKey() == key)
            return control;

    return nullptr;
}

void MidiControls::forEachControl (const std::function<void (MidiControl&)>& visit) const
{
    for (const auto& control : controls)
        visit (*control);
}

void MidiControls::forEachMappedParameter (const std::function<void (MappableParameter&)>& visit)
{
    for (auto* control : connectedControls.getCopy())
        if (auto* parameter = control->getConnectedParameter())
            visit (*parameter);
}

void MidiControls::midiMappingRemoved (MappableParameter& parameter)
{
    if (auto* control = parameter.getMidiControl())
        control->disconnect();
}

void MidiControls::midiMappingChanged (MappableParameter& parameter, const juce::String& controlKey)
{
    midiMappingRemoved (parameter);

    if (auto* control = getControl (controlKey))
    {
        // A control drives one parameter at most, so when two name the same key the later one
        // takes it. The loser's attribute is removed without an undo step.
        if (auto* previous = control->getConnectedParameter())
            previous->getNode().tree.removeProperty (attributes::midi, nullptr);

        control->connect (parameter);
    }
}

void MidiControls::targetConnected (MappableParameter& parameter)
{
    connectedControls.edit ([&] (auto& connected) { connected.push_back (parameter.getMidiControl()); });
    triggerAsyncUpdate();
}

void MidiControls::targetDisconnected (MappableParameter& parameter)
{
    connectedControls.edit ([&] (auto& connected) { std::erase (connected, parameter.getMidiControl()); });
    triggerAsyncUpdate();
}

void MidiControls::learnMidi (MappableParameter& parameter)
{
    // The old learner leaves first, since it may be attached to the same parameter.
    replaceLearner (nullptr);
    // The swap is complete before any listener is called, so getLearner already returns the new
    // learner.
    replaceLearner (std::make_unique<Learner> (parameter));

    learnListeners.call (
        [started = juce::WeakReference (learner.get())] (LearnListener& listener)
        {
            if (started != nullptr)
                listener.learningStarted (*started);
        });
}

void MidiControls::stopLearning()
{
    // The assignment needs the learner's parameter and control, so it comes before endLearn. With
    // nothing learned, the mapping stays as it was.
    if (learner != nullptr)
        if (auto* control = learner->getLearnedControl())
            assign (learner->getParameter(), *control);

    endLearn();
}

void MidiControls::assign (MappableParameter& parameter, MidiControl& control)
{
    undoManager.beginNewTransaction ("assign '" + parameter.getQualifiedName() + "' to MIDI '"
                                     + control.getDisplayName() + "'");

    // The former owner is cleared inside this transaction, so one undo gives it back its mapping.
    // Left to midiMappingChanged, the removal could not be undone.
    if (auto* previous = control.getConnectedParameter(); previous != nullptr && previous != &parameter)
        previous->getNode().removeMidiMapping (false);

    parameter.getNode().setMidiMapping (control.getKey());
}

void MidiControls::endLearn()
{
    if (learner == nullptr)
        return;

    // The reference is taken first, because the learner that supplies it is gone when the
    // listeners are called.
    auto& parameter = learner->getParameter();
    replaceLearner (nullptr);
    learnListeners.call (&LearnListener::learningFinished, parameter);
}

void MidiControls::replaceLearner (std::unique_ptr<Learner> next)
{
    // The old one dies with the argument, outside the lock.
    const juce::SpinLock::ScopedLockType lock (learnLock);
    std::swap (learner, next);
}

void MidiControls::documentWillBeDestroyed (MappedDocument& document)
{
    Mappings::documentWillBeDestroyed (document);

    // Ends the learn without assigning, since stopLearning would write into a document that is
    // going away.
    if (learner != nullptr && &learner->getParameter().getDocument() == &document)
        endLearn();
}

void MidiControls::addLearnListener (LearnListener* listener)
{
    learnListeners.add (listener);

    if (learner != nullptr)
        listener->learningStarted (*learner);
}

void MidiControls::dispatch (const juce::MidiBuffer& midi) noexcept
{
    // A parameter is sure to stay alive only while its control is in the array that is held.
    const auto connected = connectedControls.hold();

    // An event taken by the learner does not move its own parameter. A control that is not
    // connected is ignored.
    for (const auto event : midi)
        if (const auto [control, value] = decode (event); control != nullptr && ! offerToLearner (*control))
            if (std::ranges::find (*connected, control) != connected.end())
                control->drive (value);
}

MidiControls::Move MidiControls::decode (const juce::MidiMessageMetadata& event) const noexcept
{
    // Shorter messages and system exclusive data end here, and so do data bytes above 127, which
    // would index past a channel's 128 numbers.
    if (event.numBytes != messageBytes || event.data[1] > largestDataByte || event.data[2] > largestDataByte)
        return {};

    const int channel = (event.data[0] & 0x0f) + 1, first = event.data[1], second = event.data[2];
    const auto level = static_cast<float> (second) / largestDataByte;

    switch (event.data[0] & 0xf0)
    {
        case pitchWheelStatus:
            // The first byte holds the low seven bits: bytes 0 and 64 give 64 << 7 = 8192, about
            // 0.5, and 127 and 127 give 16383, exactly 1.
            return { &getPitchControl (channel), static_cast<float> (second << 7 | first) / largestPitchWheel };

        case controllerStatus:
            return { &getCCControl (channel, first), level };

        case noteOffStatus:
            return { &getNoteControl (channel, first), 0.0f };

        case noteOnStatus:
        {
            auto& note = getNoteControl (channel, first);
            // A switch goes fully on at any velocity above zero, so velocity 1 gives 1 and not
            // 1/127. Velocity 0 gives 0, as a note-off does.
            return { &note, second > 0 && note.isSwitch() ? 1.0f : level };
        }

        default:
            return {};
    }
}

bool MidiControls::offerToLearner (MidiControl& control) noexcept
{
    // The audio thread must not wait, so it only tries the lock. If the learner is being replaced
    // at that moment, the event goes to its parameter as usual.
    const juce::SpinLock::ScopedTryLockType lock (learnLock);

    if (! lock.isLocked() || learner == nullptr)
        return false;

    learner->setLearnedControl (&control);
    return true;
}

void MidiControls::sendFeedback (juce::MidiBuffer& midi, float sampleRate) noexcept
{
    const auto elapsedUnits = getHoldUnitsPerBlock (sampleRate);
    // 8192 / 9 leaves room for 910 messages, or 8190 bytes, so adding them does not make a buffer
    // of the promised size allocate.
    auto room = feedbackBytesPerBlock / bytesPerBufferedMessage;

    for (auto* control : connectedControls.hold())
    {
        // The holds measure time, so they count down for every connected control, even when no
        // room is left for messages.
        control->countDown (elapsedUnits);

        // What does not fit stays pending for the next block.
        if (const auto value = room > 0 ? control->takePendingValue() : std::nullopt)
        {
            midi.addEvent (control->makeMessage (*value), 0);
            --room;
        }
    }
}
} // namespace kiv::common
