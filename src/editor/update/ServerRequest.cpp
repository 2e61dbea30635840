#include "editor/update/ServerRequest.h"

#include "editor/update/ResponseSignature.h"

namespace kiv::common
{
namespace
{
constexpr auto servicePrefix = "/rest/V1";
constexpr auto signatureHeader = "X-Signature";
constexpr int connectionTimeoutMs = 5000;
constexpr int httpOk = 200;

juce::String describeFailure (int code)
{
    switch (code)
    {
        case ServerRequest::badSignature:
            return "Server authenticity couldn't be verified";
        case ServerRequest::unsignedResponse:
            return "Connection error (unsigned)";
        case ServerRequest::responseTooLong:
            return "Connection error (response too long)";
        default:
            return "Connection error";
    }
}
} // namespace

ServerRequest::ServerRequest (const juce::String& requestPath,
                              const std::map<juce::String, juce::String>& requestParameters)
    : Thread ("request " + requestPath), path (requestPath)
{
    parameters.addMap (requestParameters);
}

ServerRequest::~ServerRequest()
{
    if (stream != nullptr)
        stream->cancel();

    stopThread (-1);
    cancelPendingUpdate();
}

void ServerRequest::send (ResponseCallback responseCallback, ErrorCallback errorCallback)
{
    onResponse = std::move (responseCallback);
    onError = std::move (errorCallback);

    if (! std::exchange (exchanging, true))
        startRequest();
}

void ServerRequest::startRequest()
{
    response.reset();
    status = noConnection;

    if (requestHook)
    {
        const auto answer = requestHook (method, path, parameters);
        response.append (answer.body.toRawUTF8(), answer.body.getNumBytesAsUTF8());
        status = answer.statusCode;
        handleAsyncUpdate();
        return;
    }

    stream = baseAddress.isNotEmpty() ? makeStream() : nullptr;

    if (stream == nullptr || ! startThread())
        triggerAsyncUpdate();
}

std::unique_ptr<juce::WebInputStream> ServerRequest::makeStream() const
{
    const juce::URL address (baseAddress + servicePrefix + path);

    if (method == Method::get)
        return std::make_unique<juce::WebInputStream> (address.withParameters (parameters), false);

    const juce::var body (new juce::DynamicObject());

    for (const auto& key : parameters.getAllKeys())
        body.getDynamicObject()->setProperty (key, parameters[key]);

    auto posting = std::make_unique<juce::WebInputStream> (address.withPOSTData (juce::JSON::toString (body)), true);
    posting->withCustomRequestCommand ("POST").withExtraHeaders ("Content-Type: application/json");
    return posting;
}

void ServerRequest::run()
{
    status = exchange();
    triggerAsyncUpdate();
}

int ServerRequest::exchange()
{
    if (! stream->withConnectionTimeout (connectionTimeoutMs).connect (nullptr) || stream->getStatusCode() <= 0)
        return noConnection;

    const auto headers = stream->getResponseHeaders();
    const auto signatureIndex = headers.getAllKeys().indexOf (signatureHeader, true);

    if (signatureIndex < 0)
        return unsignedResponse;

    stream->readIntoMemoryBlock (response, longestResponseBytes + 1);

    if (response.getSize() > longestResponseBytes)
        return responseTooLong;

    if (! verifyResponseSignature (ResponseSignatureKey (publicKey), response, headers.getAllValues()[signatureIndex]))
        return badSignature;

    return stream->getStatusCode();
}

void ServerRequest::handleAsyncUpdate()
{
    waitForThreadToExit (-1);
    exchanging = false;

    const auto code = status.load();

    if (code <= noConnection)
        return reportFailure (code, describeFailure (code));

    juce::var parsed;

    if (juce::JSON::parse (response.toString(), parsed).failed())
        reportFailure (unparsableResponse, code == httpOk
                                               ? juce::String ("Couldn't parse server response")
                                               : "Unparsable error response (code: " + juce::String (code) + ")");
    else if (code == httpOk)
        onResponse (parsed);
    else if (onError)
        onError (code, parsed);
}

void ServerRequest::reportFailure (int code, const juce::String& message)
{
    if (! onError || code < unparsableResponse)
        return;

    const juce::var details (new juce::DynamicObject());
    details.getDynamicObject()->setProperty ("message", message);
    onError (code, details);
}
} // namespace kiv::common
