#pragma once

#include "core/document/Document.h"

namespace kiv
{
/** Calls a function with a parameter's real value: once while it is constructed, then on every change, on the thread
    that made it. Moves on the audio side (ramps, MIDI) are reported on the message thread.
*/
struct ParameterListener : Nocopy
{
    using Callbacks = std::map<juce::Identifier, std::function<void (float)>>;

    ParameterListener (Document& document, Callbacks callbacks);
    ~ParameterListener();

private:
    struct Entry;

    std::vector<std::unique_ptr<Entry>> entries;
};

/** The same function for each of these parameters, for when their values do not matter. */
ParameterListener::Callbacks makeCallbacks (std::initializer_list<juce::Identifier> ids,
                                            const std::function<void()>& onChange);

/** A ParameterListener, except that changes are delivered later, on the message thread, with the newest value only. */
struct AsyncParameterListener : Nocopy, private juce::AsyncUpdater
{
    AsyncParameterListener (Document& document, ParameterListener::Callbacks callbacks);
    ~AsyncParameterListener() override;

private:
    struct Entry;

    void handleAsyncUpdate() override;

    std::vector<std::unique_ptr<Entry>> entries;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AsyncParameterListener)
};
} // namespace kiv
