/*
 * Runs signed update requests against a one-shot server on the loopback address, then tests the
 * notice of a new version and the rows of names in the about window. ask() sends a request to a
 * Server, whose thread reads it, keeps its text and writes the prepared answer; the callbacks turn
 * the result into text such as "200 hello". Results come back through the message loop, so a test
 * has to pump it while it waits. The notice tests need no network, as they hand UpdateQuery a
 * function that answers in place.
 */
#include "editor/CallOut.h"
#include "editor/about/AboutWindow.h"
#include "editor/update/UpdateDialog.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace kiv::common
{
namespace
{
// A key made for these tests, and signatures made with it by another implementation. Its private half was thrown away.
constexpr auto publicKey =
    "10001,"
    "fc3ec599f2a1cf06ecf81c1aadbcafc59d52d9a0db385ee0ddb346e41f3c782fa12e3ea9ae18c44e788482aed81227aed88ce9f8"
    "f948e773c1f931b03df4077ed5c1ab6c2553fa929baeccd4cd4534b528266159176a0213daf2661a938867fa7ca462d54e13869a"
    "daf3a0303ba294e1ccb5ee8ea1351a7d108f4c7e9a88b6fdd728750a7de1a3a7b571cbf5ccc4d24bd5d8f37d3ea725d957e293ae"
    "61878cd678b90f1a80c347ed7897bcdd7356bc4088fac42befad6164a56dfce46dfa90f43a558c7729cb6858008b36acc0a02d92"
    "294ae9ca7c97c45ae7a76d60a6e6c0c9b0319079775ea1081595132ce6c35de4bf2e1ae529cd231114d1e88eaf07940f";

constexpr auto json = R"({"message":"hello"})";
constexpr auto jsonSignature =
    "d5d8d3e89a9f181be57d5ae22f03d05c4498cc790669629499e4fadfdd1907698429a01a9b5036c268d344a1b78bdc97c81aa2ef"
    "b09913098d84878cb60cbe81a0ab6f329c55211a0be1fc77656b34b60dc8fdcbf1628f004b1edb8def25eac2df98af4e94e7c470"
    "a3608603fe0cef7a2bb7d5627bbac7ad0f8a63d64c11a01a709cd3ed25c4948ac68a0eae48ee1826e59eb04986daa599eca08b04"
    "5def97d3e5a74a74e13a027699eebc330a585768d70968f01621f5568d76c8dacafae938ff4c3df77b22e1cf03af046ba1ff536e"
    "caf52eab98d10f7da868c95b7bd3b4ad7f9d264fb36b5548cca8c74d565f80c04b80cecdbd817cb3272a36e550b1a69c";

// Rightly signed, yet not a JSON object, so it gets past the signature check and fails only in the
// parser.
constexpr auto prose = "hello";
constexpr auto proseSignature =
    "fbbcef61a3739092f01108fa958daa45d3847d09a7496d29957746fa702491a9a353cb7b9bcad1a313906ae33ffa8cc84163270e"
    "8a14f6fab03cf9c9bec93ee552931dec60ade80082686c4d1053270bc048f94eb0361472a5b5b44951214652192610f0f2fe0c3e"
    "d084477833673a3692d2b7f405621c4f6d4f79ea5db90fd9b82c5a7dd89850a6743437e40f3244fe6a25ee69c68de44bf9d70b12"
    "3204d6a325470c5fd0ba276eb9c7ffe2cc040cc2cc3ef142a57109a8ea7c26a41b05ba3f7c3bc30dcb19fada27bd2bb52ff42075"
    "8efbba7d433652945a47e1e5c2fb70c6db3759a216c56706d11dd9208ed6c921e52864f9dd43edc5acb2d9dfdcb37e82";

/** Answers one request on the loopback address; with an empty answer it only listens. */
struct Server
{
    explicit Server (juce::String answer)
    {
#if ! JUCE_WINDOWS
        // The client hangs up on an answer that it will not read to the end.
        std::signal (SIGPIPE, SIG_IGN);
#endif
        listener.createListener (0, "127.0.0.1");
        address = "http://127.0.0.1:" + juce::String (listener.getBoundPort());

        if (answer.isNotEmpty())
            thread = std::jthread ([this, answer] { serve (answer); });
    }

    // A GET request ends with the blank line after its headers, a POST request with the first
    // closing brace, so a posted body must be a single flat object. A closed connection ends the
    // loop as well.
    void serve (const juce::String& answer)
    {
        const std::unique_ptr<juce::StreamingSocket> connection (listener.waitForNextConnection());
        const auto isWhole = [this]
        { return request.startsWith ("POST") ? request.endsWith ("}") : request.endsWith ("\r\n\r\n"); };

        for (char byte; ! isWhole() && connection->read (&byte, 1, true) == 1;)
            request += byte;

        connection->write (answer.toRawUTF8(), static_cast<int> (answer.getNumBytesAsUTF8()));
    }

    // The thread is declared last, so it is joined before the members that it uses go. It waits
    // for a client without a timeout, so a server that has an answer must be asked, or its
    // destruction hangs.
    juce::StreamingSocket listener;
    juce::String address, request;
    std::jthread thread;
};

// An empty header adds no line, because a blank one would end the headers before Content-Length.
// The length counts characters, which equals the number of bytes only for ASCII bodies.
juce::String makeAnswer (int status, const juce::String& header, const juce::String& body)
{
    return "HTTP/1.1 " + juce::String (status) + " Status\r\n" + (header.isEmpty() ? header : header + "\r\n")
           + "Content-Length: " + juce::String (body.length()) + "\r\n\r\n" + body;
}

/** The code, a blank and the message. */
juce::String ask (const juce::String& address, ServerRequest::Method method = ServerRequest::Method::get)
{
    ServerRequest request ("/update", { { "version", "1" }, { "product", "ostinel" } });
    request.baseAddress = address;
    request.publicKey = publicKey;
    request.method = method;

    juce::String outcome;
    const auto note = [&] (int code, const juce::var& value) { outcome << code << " " << value["message"].toString(); };
    request.send ([&] (const juce::var& parsed) { note (200, parsed); }, note);
    EXPECT_TRUE (test::pumpUntil ([&] { return outcome.isNotEmpty(); }));
    return outcome;
}
} // namespace

TEST (ServerRequestThreads, OnlySignedAnswersArePassedOn)
{
    const juce::String header = "X-Signature: ";
    // Exactly the longest body allowed, so it still reaches the signature check; one byte more is
    // refused for its length.
    const auto filler = juce::String::repeatedString ("x", ServerRequest::longestResponseBytes);
    constexpr auto forged = "-1 Server authenticity couldn't be verified";

    // The forged cases are a genuine signature of another text, one with a minus sign, one
    // repeated 20 times and one sent with another body.
    const std::pair<juce::String, const char*> cases[] {
        { makeAnswer (200, header.toLowerCase() + jsonSignature, json), "200 hello" },
        { makeAnswer (404, header + jsonSignature, json), "404 hello" },
        { makeAnswer (200, {}, json), "-2 Connection error (unsigned)" },
        { makeAnswer (200, header + proseSignature, json), forged },
        { makeAnswer (200, header + "-" + jsonSignature, json), forged },
        { makeAnswer (200, header + juce::String::repeatedString (jsonSignature, 20), json), forged },
        { makeAnswer (200, header + jsonSignature, filler), forged },
        { makeAnswer (200, header + jsonSignature, filler + "x"), "-3 Connection error (response too long)" },
        { makeAnswer (200, header + proseSignature, prose), "-4 Couldn't parse server response" },
        { makeAnswer (500, header + proseSignature, prose), "-4 Unparsable error response (code: 500)" },
    };

    for (const auto& [answer, outcome] : cases)
    {
        const Server server (answer);
        EXPECT_EQ (ask (server.address), outcome);
    }

    // The temporary server is gone at the end of this line, so nothing listens on its port any
    // more.
    const auto closedAddress = Server ({}).address;
    EXPECT_EQ (ask (closedAddress), "0 Connection error");
    EXPECT_EQ (ask ({}), "0 Connection error");
}

TEST (ServerRequestThreads, ParametersTravelInTheAddressOrAsJson)
{
    Server asked (makeAnswer (200, {}, json)), posted (makeAnswer (200, {}, json));
    ask (asked.address);
    ask (posted.address, ServerRequest::Method::post);
    // serve() fills the request on its own thread, so it may be read only after the join.
    asked.thread.join();
    posted.thread.join();

    EXPECT_TRUE (asked.request.startsWith ("GET /rest/V1/update?product=ostinel&version=1 ")) << asked.request;
    EXPECT_TRUE (
        posted.request.matchesWildcard ("POST /rest/V1/update *application/json*product*ostinel*version*", false))
        << posted.request;
}

TEST (ServerRequestThreads, DestroyingARequestCancelsIt)
{
    // Takes the connection but never answers, so the request is still pending when its scope ends.
    // Neither callback may run, not even in the pumping that follows.
    const Server silent ({});

    {
        ServerRequest request ("/update", {});
        request.baseAddress = silent.address;
        request.send ([] (auto&) { ADD_FAILURE(); }, [] (int, auto&) { ADD_FAILURE(); });
        test::pumpFor (std::chrono::milliseconds (50));
    }

    test::pumpPending();
}

TEST (UpdateNotice, OffersOnlyNewerVersionsAndAsksOnceADay)
{
    struct Case
    {
        const char* answer;
        bool offered, remembered;
    };

    // Offered means newer than the running version, which these cases place from 1.0.3 up to but
    // not including 1.1.0. Only a well-formed answer is remembered: the second opening then sends
    // nothing, while a bad version or link leads to two requests.
    for (const auto& [answer, offered, remembered] :
         { Case { R"({"version":"1.1.0","link":"https://example.com"})", true, true },
           Case { R"({"version":"1.0.3","link":"https://example.com"})", false, true },
           Case { R"({"version":"new","link":"https://example.com"})", false, false },
           Case { R"({"version":"1.1.0","link":"file:///bin/sh"})", false, false },
           Case { R"({"version":"1.1.0"})", false, false } })
    {
        juce::PropertySet settings;
        auto requests = 0, offers = 0;

        for (int opening = 0; opening < 2; ++opening)
            UpdateQuery (
                settings, [&] (auto&) { ++offers; },
                [&] (auto&&...) { return ++requests, ServerRequest::Response { answer, 200 }; });

        EXPECT_EQ (offers, offered ? 1 : 0) << answer;
        EXPECT_EQ (requests, remembered ? 1 : 2) << answer;
    }
}

TEST (UpdateNotice, ASkippedVersionIsNotOfferedAgain)
{
    juce::PropertySet settings;
    juce::Component owner;
    const test::Window window (owner, 500, 400);

    const auto isOffered = [&] (const juce::String& version)
    {
        // Makes the query ask again, as if the day had passed.
        settings.removeValue ("lastUpdateCheck");
        UpdateQuery (
            settings, [&] (auto& offer) { showCallOut (std::make_shared<UpdateDialog> (settings, offer), owner); },
            [&] (auto&&...)
            {
                return ServerRequest::Response { R"({"link":"http://example.com","version":")" + version + "\"}", 200 };
            });
        return test::findShown<UpdateDialog> (window.getRoot()) != nullptr;
    };

    ASSERT_TRUE (isOffered ("1.1.0"));
    // triggerClick() only posts the click, so the dialog closes later, in the message loop.
    test::find<Button> (window.getRoot(), "Skip this version").triggerClick();
    EXPECT_TRUE (test::pumpUntil ([&] { return test::findShown<UpdateDialog> (window.getRoot()) == nullptr; }));
    EXPECT_FALSE (isOffered ("1.1.0"));
    EXPECT_TRUE (isOffered ("1.1.1"));
}

// takeRowOfNames() removes what it returns from the list. The long name does not fit into 100
// pixels: with false it stays and the row is empty, with true it gets a row alone, and the last
// call finds A and B.
TEST (AboutWindow, ANameWiderThanTheRowStillGetsOne)
{
    const juce::Font font (juce::FontOptions (14.0f));
    juce::StringArray names { juce::String::repeatedString ("W", 100), "A", "B" };

    EXPECT_EQ (takeRowOfNames (names, font, 100.0f, false), "");
    EXPECT_EQ (takeRowOfNames (names, font, 100.0f, true).length(), 100);
    EXPECT_EQ (takeRowOfNames (names, font, 100.0f, true), "A, B");
}
} // namespace kiv::common
