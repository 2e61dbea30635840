/*
 * Runs one update check per object, started by the constructor if the last usable answer is over a
 * day old. The answer arrives in handleResponse, which checks it, stamps the time and passes a new
 * version on. The time of the check and the skipped version live in the settings, so they outlast
 * the query.
 */
#include "editor/update/UpdateQuery.h"

namespace kiv::common
{
namespace
{
constexpr auto lastCheckKey = "lastUpdateCheck";
constexpr auto skippedVersionKey = "skipUpdateVersion";
constexpr juce::int64 checkIntervalMs = 86'400'000;

bool isWebAddress (const juce::String& link)
{
    return link.startsWithIgnoreCase ("https://") || link.startsWithIgnoreCase ("http://");
}
} // namespace

UpdateQuery::UpdateQuery (juce::PropertySet& settingsStore, std::function<void (const Result&)> offerCallback,
                          ServerRequest::RequestHook requestHook)
    : settings (settingsStore), onUpdateAvailable (std::move (offerCallback))
{
    request.requestHook = std::move (requestHook);

    if (isDue())
        request.send ([this] (const juce::var& response) { handleResponse (response); });
}

void UpdateQuery::skip (juce::PropertySet& settings, Version version)
{
    settings.setValue (skippedVersionKey, version.toString());
}

bool UpdateQuery::isDue() const
{
    // A missing or unreadable time parses as the epoch, so a first run is due at once.
    const auto lastCheck = juce::Time::fromISO8601 (settings.getValue (lastCheckKey));
    return lastCheck.toMilliseconds() + checkIntervalMs < juce::Time::currentTimeMillis();
}

void UpdateQuery::handleResponse (const juce::var& response)
{
    const Version offered (response["version"].toString());
    const auto link = response["link"].toString();

    // Returning before the stamp leaves the check due, so the next query asks again after an
    // unusable answer.
    if (offered == Version() || ! isWebAddress (link))
        return;

    settings.setValue (lastCheckKey, juce::Time::getCurrentTime().toISO8601 (true));

    if (offered > Version::getRunning() && offered != Version (settings.getValue (skippedVersionKey)))
        onUpdateAvailable ({ offered, juce::URL (link) });
}
} // namespace kiv::common
