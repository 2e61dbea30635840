#pragma once

#include "core/BuildInfo.h"

#include <juce_events/juce_events.h>

namespace kiv::common
{
/** One exchange with the web service on a thread of its own. Only a signed answer is passed on, as parsed JSON.

    Made, sent and destroyed on the message thread, where the callbacks run too. Destroying it cancels the exchange.
*/
struct ServerRequest final : private juce::Thread, private juce::AsyncUpdater
{
    enum class Method
    {
        get,
        post
    };

    /** What the error callback gets in place of an HTTP status. */
    enum Failure
    {
        noConnection = 0,
        badSignature = -1,
        unsignedResponse = -2,
        responseTooLong = -3,
        unparsableResponse = -4
    };

    struct Response
    {
        juce::String body;
        int statusCode = 0;
    };

    using RequestHook =
        std::function<Response (Method, const juce::String& path, const juce::StringPairArray& parameters)>;
    using ResponseCallback = std::function<void (const juce::var& parsed)>;

    /** Gets the service's own parsed answer, or an object with a "message". */
    using ErrorCallback = std::function<void (int code, const juce::var& details)>;

    static constexpr int longestResponseBytes = 4 * 1024 * 1024;

    ServerRequest (const juce::String& requestPath, const std::map<juce::String, juce::String>& requestParameters);
    ~ServerRequest() override;

    /** While an exchange is running this only replaces its callbacks. Without an address it asks nobody. */
    void send (ResponseCallback responseCallback, ErrorCallback errorCallback = {});

    /** When set, it answers at once in place of the network, and needs no signature. */
    RequestHook requestHook;
    Method method = Method::get;

    // The service, as the build's settings name it. Change these before sending only.
    juce::String baseAddress { BuildInfo::updateAddress };
    juce::String publicKey { BuildInfo::updatePublicKey };

private:
    void startRequest();
    std::unique_ptr<juce::WebInputStream> makeStream() const;
    int exchange();
    void reportFailure (int code, const juce::String& message);

    void run() override;
    void handleAsyncUpdate() override;

    const juce::String path;
    juce::StringPairArray parameters;
    ResponseCallback onResponse;
    ErrorCallback onError;
    std::unique_ptr<juce::WebInputStream> stream;
    bool exchanging = false;

    // The worker's, until it triggers the update.
    juce::MemoryBlock response;
    std::atomic<int> status { noConnection };
};
} // namespace kiv::common
