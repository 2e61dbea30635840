/*
 * Combines a parameter's setting with the output of its wires. The message thread attaches and
 * detaches instances by editing the list, and the audio thread goes through what hold() gives it.
 * Each new reading goes through publish, which stores it for other threads and notifies only when
 * the real value changes.
 */
#include "core/modulation/Reader.h"

namespace kiv
{
ModulatedParameter::Reader::Reader (ModulatedParameter& parameterToRead) : parameter (parameterToRead)
{
    // Covers the wires that exist already; later ones arrive through the parameter's
    // attachInstances once this reader is registered.
    for (const auto& link : parameter.links)
        attach (*link);

    parameter.readers.push_back (this);
    ++parameter.activeReaders;
}

ModulatedParameter::Reader::Reader (Document& document, const juce::Identifier& id)
    : Reader (document.getParameter<ModulatedParameter> (id))
{
}

ModulatedParameter::Reader::~Reader()
{
    std::erase (parameter.readers, this);

    if (wiredCount != nullptr && hasInstances)
        --*wiredCount;

    // A reader that was switched off has already been subtracted in changeActivity.
    if (active)
        --parameter.activeReaders;

    parameter.readersNotifier.notify();
}

bool ModulatedParameter::Reader::readBool (float controlRate) noexcept
{
    // A sum of 0.3 turns a switch that is on to off; a sum of 0 or below leaves it as set.
    const auto inverted = hasInstances && sumInstances (controlRate) > 0.0f;
    const auto state = parameter.isOn() != inverted;

    if (const auto position = state ? 1.0f : 0.0f; position != lastPosition)
        publish (position);

    return state;
}

float ModulatedParameter::Reader::sumInstances (float controlRate) noexcept
{
    auto sum = 0.0f;

    for (const auto& instance : instances.hold())
        sum += instance->link.getScale() * instance->next (controlRate);

    // One infinite or NaN output would spoil the whole sum, so the reading falls back to the bare
    // setting.
    return std::isfinite (sum) ? sum : 0.0f;
}

float ModulatedParameter::Reader::publish (float position) noexcept
{
    lastPosition = position;
    const auto real = parameter.toReal (position);

    // Several positions can snap to one real value, and moving between them needs no notification.
    if (real != lastValue)
    {
        lastValue = real;
        parameter.readersNotifier.notify();
    }

    return real;
}

void ModulatedParameter::Reader::changeActivity (bool shouldBeActive) noexcept
{
    if (! shouldBeActive)
    {
        lastPosition = noValue;
        lastValue = noValue;
    }

    // Also reached by a reader that is already inactive but was read since; it only needs the
    // reset above, not a second change to the count.
    if (active.exchange (shouldBeActive) == shouldBeActive)
        return;

    parameter.activeReaders += shouldBeActive ? 1 : -1;

    for (const auto& instance : instances.hold())
        instance->setRunning (shouldBeActive);

    parameter.readersNotifier.notify();
}

void ModulatedParameter::Reader::attach (Link& link)
{
    auto* processor = dynamic_cast<ModulationProcessor*> (link.source.getModuleProcessor());

    if (processor == nullptr)
        return;

    const std::shared_ptr instance = processor->createInstance (link);
    // Set before the instance joins the list, because the audio thread can run it from then on.
    instance->setRunning (active);
    instances.edit ([&] (auto& list) { list.push_back (instance); });
    // exchange returns the earlier state, so a second wire does not count the reader twice.
    noteWired (hasInstances.exchange (true));
}

void ModulatedParameter::Reader::detach (Link& link)
{
    const bool wasWired = hasInstances;

    instances.edit (
        [&] (auto& list)
        {
            std::erase_if (list, [&] (const auto& instance) { return &instance->link == &link; });
            hasInstances = ! list.empty();
        });

    noteWired (wasWired);
}

void ModulatedParameter::Reader::countWiresIn (std::atomic<int>& count) noexcept
{
    wiredCount = &count;

    if (hasInstances)
        ++count;
}

void ModulatedParameter::Reader::noteWired (bool wasWired) noexcept
{
    if (wiredCount != nullptr && wasWired != hasInstances)
        *wiredCount += hasInstances ? 1 : -1;
}
} // namespace kiv
