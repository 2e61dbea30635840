/*
 * Calls a function with a parameter's real value, once on subscribing and again after changes.
 * Both listeners build their entries through one template: one delivers directly on the thread
 * that changed the parameter, the other marks the entry and delivers from an async update. Entries
 * refer to their parameters, which must outlive the listener.
 */
#include "core/document/ParameterListener.h"

namespace kiv
{
namespace
{
/** A callback that listens to one parameter for as long as it lives. */
struct Subscription : juce::AudioProcessorParameter::Listener
{
    Subscription (FloatParameter& watched, std::function<void (float)> function)
        : parameter (watched), callback (std::move (function))
    {
    }

    // Reads the parameter afresh instead of using the normalised value that the callback is given,
    // so a late delivery still hands over the latest value.
    void deliver() const { callback (parameter.getRealValue()); }
    void parameterGestureChanged (int, bool) final {}

    FloatParameter& parameter;
    const std::function<void (float)> callback;
};

template <typename Entry, typename... Extra>
void subscribe (std::vector<std::unique_ptr<Entry>>& entries, Document& document,
                ParameterListener::Callbacks& callbacks, Extra&... extra)
{
    for (auto& [id, callback] : callbacks)
        entries.push_back (std::make_unique<Entry> (document.getParameter (id), std::move (callback), extra...));

    for (auto& entry : entries)
    {
        // Registering before the first delivery means that no change slips in between; at worst a
        // value is delivered twice.
        entry->parameter.addListener (entry.get());
        entry->deliver();
    }
}
} // namespace

struct ParameterListener::Entry final : Subscription
{
    using Subscription::Subscription;

    void parameterValueChanged (int, float) override { deliver(); }
};

ParameterListener::ParameterListener (Document& document, Callbacks callbacks)
{
    subscribe (entries, document, callbacks);
}

ParameterListener::~ParameterListener()
{
    for (auto& entry : entries)
        entry->parameter.removeListener (entry.get());
}

ParameterListener::Callbacks makeCallbacks (std::initializer_list<juce::Identifier> ids,
                                            const std::function<void()>& onChange)
{
    ParameterListener::Callbacks callbacks;

    // Each entry holds its own copy of the function. Since subscribing delivers every entry, three
    // ids cause three initial calls.
    for (const auto& id : ids)
        callbacks.emplace (id, [onChange] (float) { onChange(); });

    return callbacks;
}

struct AsyncParameterListener::Entry final : Subscription
{
    Entry (FloatParameter& watched, std::function<void (float)> function, juce::AsyncUpdater& ownerUpdater)
        : Subscription (watched, std::move (function)), updater (ownerUpdater)
    {
    }

    void parameterValueChanged (int, float) override
    {
        // Set before the trigger, so the update is sure to find it. Five changes before the update
        // runs make one delivery.
        pending = true;
        updater.triggerAsyncUpdate();
    }

    juce::AsyncUpdater& updater;
    std::atomic<bool> pending { false };
};

AsyncParameterListener::AsyncParameterListener (Document& document, ParameterListener::Callbacks callbacks)
{
    subscribe (entries, document, callbacks, static_cast<juce::AsyncUpdater&> (*this));
}

AsyncParameterListener::~AsyncParameterListener()
{
    // Unsubscribing comes first, as a change after the cancellation could trigger a new update.
    for (auto& entry : entries)
        entry->parameter.removeListener (entry.get());

    cancelPendingUpdate();
}

void AsyncParameterListener::handleAsyncUpdate()
{
    // A callback may destroy the listener.
    const juce::WeakReference<AsyncParameterListener> self (this);

    // The weak reference is tested before the entries are touched in each round. Clearing the flag
    // before delivery lets a change made meanwhile count again.
    for (std::size_t index = 0; self != nullptr && index < entries.size(); ++index)
        if (entries[index]->pending.exchange (false))
            entries[index]->deliver();
}
} // namespace kiv
