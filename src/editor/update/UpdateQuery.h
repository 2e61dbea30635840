#pragma once

#include "editor/update/ServerRequest.h"
#include "patch/Version.h"

namespace kiv::common
{
/** Asks the web service, at most once a day, whether there is a newer version. Message thread only. */
struct UpdateQuery
{
    struct Result
    {
        Version version;
        juce::URL link;
    };

    /** The callback hears only of a version that is newer and was not skipped, and never after the query is gone. */
    UpdateQuery (juce::PropertySet& settingsStore, std::function<void (const Result&)> offerCallback,
                 ServerRequest::RequestHook requestHook = {});

    /** Keeps this version from being offered again. */
    static void skip (juce::PropertySet& settings, Version version);

private:
    bool isDue() const;
    void handleResponse (const juce::var& response);

    juce::PropertySet& settings;
    const std::function<void (const Result&)> onUpdateAvailable;
    ServerRequest request { "/update", { { "version", "1" }, { "product", "ostinel" } } };
};
} // namespace kiv::common
