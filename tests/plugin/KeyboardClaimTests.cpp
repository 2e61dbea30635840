#include "plugin/KeyboardClaim.h"
#include "support/Gui.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include "support/OtherClient.h"

    #include <unistd.h>
#endif

namespace kiv::test
{
namespace
{
/** A window in which another component holds the keyboard, as the host's own field would. */
struct ClaimRig
{
    ClaimRig()
    {
        target.setWantsKeyboardFocus (true);
        holder.setSize (200, 100);
        holder.addAndMakeVisible (target);
        holder.addAndMakeVisible (other);
        target.setBounds (0, 0, 100, 100);
        other.setBounds (100, 0, 100, 100);
    }

    void show()
    {
        window.emplace (holder);
        other.grabKeyboardFocus();
    }

    /** Inside another client's window, as a plug-in's editor is inside the host's. */
    void showIn (unsigned long hostWindow)
    {
        holder.addToDesktop (0, reinterpret_cast<void*> (hostWindow));
        holder.setVisible (true);
    }

    /** On a clock that moves only when the test moves it, so that a busy machine ends no claim. */
    void makeClaim()
    {
        claim.emplace (target,
                       [this]
                       {
                           ++clockReads;
                           return nowMs;
                       });
    }

    /** Made once the editor shows, the claim brings it the keys and ends. */
    [[nodiscard]] bool makeClaimThatBringsTheKeys()
    {
        makeClaim();
        return pumpUntil ([this] { return hasKeyboard() && ! isClaiming(); });
    }

    /** A claim reads its clock at each look while the editor is on screen. */
    [[nodiscard]] bool waitForALook()
    {
        const auto readsBefore = clockReads;
        return pumpUntil ([&] { return clockReads > readsBefore; });
    }

    bool hasKeyboard() const { return target.hasKeyboardFocus (true); }
    bool isClaiming() const { return claim->isClaiming(); }

#if JUCE_LINUX
    OtherClient::WindowId getWindow() const
    {
        return reinterpret_cast<OtherClient::WindowId> (holder.getWindowHandle());
    }
#endif

    juce::Component holder, target;
    juce::TextEditor other;
    double nowMs = 0.0;
    int clockReads = 0;
    std::optional<plugin::KeyboardClaim> claim;
    std::optional<Window> window;
};

constexpr std::chrono::milliseconds whileTheClaimLooks (300);
} // namespace

TEST (KeyboardClaim, AsksOnceShownHoweverLateAndStopsOnceItHasTheKeyboard)
{
    // The host shows the editor in its window later than a claim lasts.
    ClaimRig rig;
    rig.target.setVisible (false);
    rig.makeClaim();
    rig.show();
    rig.nowMs += 2 * plugin::KeyboardClaim::claimMs;
    ASSERT_FALSE (rig.isClaiming());
    rig.target.setVisible (true);
    ASSERT_TRUE (pumpUntil ([&] { return rig.hasKeyboard(); }));

    // The user moves on once the claim has seen that it holds the keyboard.
    ASSERT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
    rig.other.grabKeyboardFocus();
    pumpFor (whileTheClaimLooks);
    EXPECT_TRUE (rig.other.hasKeyboardFocus (false));
}

// Where the window system tells where the pointer is.
#if JUCE_LINUX || JUCE_WINDOWS
TEST (KeyboardClaim, AClickClaimsTheKeysWhileThePointerStaysOverTheEditorUntilItsTimeIsOver)
{
    ClaimRig rig;
    rig.show();
    ASSERT_TRUE (rig.makeClaimThatBringsTheKeys());
    putSystemPointerAt (rig.target);

    // The host answers the click only after the claim has seen the keys in the editor.
    click (rig.target);
    ASSERT_TRUE (rig.waitForALook());
    rig.other.grabKeyboardFocus();
    EXPECT_TRUE (pumpUntil ([&] { return rig.hasKeyboard(); }));
    EXPECT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));

    // Once the claim's time is over, the keys stay where they go, whatever the pointer.
    click (rig.target);
    ASSERT_TRUE (rig.waitForALook());
    rig.nowMs += plugin::KeyboardClaim::claimMs;
    ASSERT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
    rig.other.grabKeyboardFocus();
    pumpFor (whileTheClaimLooks);
    EXPECT_TRUE (rig.other.hasKeyboardFocus (false));
}
#endif

#if JUCE_LINUX
TEST (KeyboardClaim, TakesTheKeyboardFromNoProgramButTheHostsProcess)
{
    enum class Holder
    {
        window,
        windowAroundTheEditor,
        none
    };

    struct Case
    {
        const char* where;
        Holder holder;
        std::optional<pid_t> process;
        bool asks;
    };

    for (const auto& [where, holder, process, asks] :
         { Case { "the host's process", Holder::window, getpid(), true },
           Case { "another program", Holder::window, getppid(), false },
           Case { "a program that names no process", Holder::window, std::nullopt, false },
           Case { "the host's window around the editor, which names none", Holder::windowAroundTheEditor, std::nullopt,
                  true },
           Case { "nowhere", Holder::none, std::nullopt, true } })
    {
        SCOPED_TRACE (where);
        OtherClient client;
        const auto keys = holder == Holder::none ? 0 : client.makeWindow (process, 300, 200);
        ClaimRig rig;

        if (holder == Holder::windowAroundTheEditor)
            rig.showIn (keys);
        else
            rig.show();

        pumpPending();
        client.giveKeyboardTo (keys);
        rig.makeClaim();

        if (asks)
        {
            EXPECT_TRUE (pumpUntil ([&] { return rig.hasKeyboard(); }));
            EXPECT_EQ (client.getKeyboardWindow(),
                       reinterpret_cast<OtherClient::WindowId> (rig.holder.getWindowHandle()));
        }
        else
        {
            EXPECT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
            EXPECT_EQ (client.getKeyboardWindow(), keys);
            EXPECT_FALSE (rig.hasKeyboard());
        }
    }
}

TEST (KeyboardClaim, KeysThatTheHostTakesInAnswerToAClickInTheEditorComeBackUntilTheClaimsTimeIsOver)
{
    // The host's window holds the editor's and takes the keys when it gets round to the click in the editor, while
    // the pointer is still where the user clicked.
    OtherClient host;
    const auto hostWindow = host.makeWindow (std::nullopt, 300, 200);
    ClaimRig rig;
    rig.showIn (hostWindow);
    ASSERT_TRUE (rig.makeClaimThatBringsTheKeys());
    putSystemPointerAt (rig.target);

    for (const auto afterClickMs : { 0.0, 200.0, 1900.0 })
    {
        SCOPED_TRACE (afterClickMs);
        click (rig.target);

        if (afterClickMs > 0.0)
        {
            ASSERT_TRUE (rig.waitForALook());
            rig.nowMs += afterClickMs;
            ASSERT_TRUE (rig.waitForALook());
        }

        host.giveKeyboardTo (hostWindow);
        EXPECT_TRUE (pumpUntil ([&] { return rig.hasKeyboard() && host.getKeyboardWindow() == rig.getWindow(); }));
        EXPECT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
    }

    // Once the claim's time is over, the host keeps what it takes.
    click (rig.target);
    ASSERT_TRUE (rig.waitForALook());
    rig.nowMs += plugin::KeyboardClaim::claimMs;
    ASSERT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
    host.giveKeyboardTo (hostWindow);
    pumpFor (whileTheClaimLooks);
    EXPECT_EQ (host.getKeyboardWindow(), hostWindow);
}

TEST (KeyboardClaim, KeysThatTheUserGivesTheHostSoonAfterAClickInTheEditorStayWithTheHost)
{
    // Another top-level window of the host's process, partly under the editor's.
    OtherClient host;
    const auto hostWindow = host.makeWindow (getpid(), 300, 200);
    ClaimRig rig;
    rig.show();
    ASSERT_TRUE (rig.makeClaimThatBringsTheKeys());

    struct Case
    {
        double afterClickMs;
        bool hostInFront;
    };

    for (const auto& [afterClickMs, hostInFront] : { Case { 0.0, false }, Case { 50.0, false }, Case { 500.0, false },
                                                     Case { 1900.0, false }, Case { 500.0, true } })
    {
        SCOPED_TRACE (testing::Message() << afterClickMs << " ms" << (hostInFront ? ", the host in front" : ""));

        // The user clicks in the editor, which has the keys.
        putSystemPointerAt (rig.target);
        ASSERT_TRUE (pumpUntil (
            [&]
            {
                rig.holder.getPeer()->grabFocus();
                rig.target.grabKeyboardFocus();
                return rig.hasKeyboard() && host.getKeyboardWindow() == rig.getWindow();
            }));
        click (rig.target);

        if (afterClickMs > 0.0)
        {
            ASSERT_TRUE (rig.waitForALook());
            rig.nowMs += afterClickMs;
            ASSERT_TRUE (rig.waitForALook());
        }

        // Then in the host's window, which the window manager may bring in front of the editor's at the click.
        if (hostInFront)
        {
            host.raise (hostWindow);
            host.movePointerTo (hostWindow, 100, 100);
        }
        else
        {
            host.movePointerTo (hostWindow, 20, 20);
        }

        const auto requestsBefore = rig.claim->countRequests();
        host.giveKeyboardTo (hostWindow);
        EXPECT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
        EXPECT_EQ (host.getKeyboardWindow(), hostWindow);
        EXPECT_EQ (rig.claim->countRequests(), requestsBefore);

        rig.nowMs += 3000.0;
        pumpFor (whileTheClaimLooks);
        EXPECT_EQ (host.getKeyboardWindow(), hostWindow);
        EXPECT_EQ (rig.claim->countRequests(), requestsBefore);
    }
}

TEST (KeyboardClaim, KeysThatTheEditorHeldAsItShowedStayWithTheHostWhereTheUserGivesThem)
{
    // The window manager gives a new window the keys, so the claim at the show finds them in the editor unasked.
    OtherClient host;
    const auto hostWindow = host.makeWindow (getpid(), 300, 200);
    ClaimRig rig;
    rig.show();
    ASSERT_TRUE (pumpUntil (
        [&]
        {
            rig.target.grabKeyboardFocus();
            return rig.hasKeyboard() && host.getKeyboardWindow() == rig.getWindow();
        }));
    rig.makeClaim();
    ASSERT_TRUE (rig.waitForALook());
    ASSERT_TRUE (rig.isClaiming());

    host.movePointerTo (hostWindow, 20, 20);
    host.giveKeyboardTo (hostWindow);
    EXPECT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
    rig.nowMs += plugin::KeyboardClaim::claimMs;
    pumpFor (whileTheClaimLooks);
    EXPECT_EQ (host.getKeyboardWindow(), hostWindow);
    EXPECT_EQ (rig.claim->countRequests(), 0);
}

TEST (KeyboardClaim, EndsAsTheHostHidesTheEditorWithoutAWordToTheFramework)
{
    OtherClient host;
    const auto hostWindow = host.makeWindow (std::nullopt, 300, 200);
    ClaimRig rig;
    rig.showIn (hostWindow);
    ASSERT_TRUE (rig.makeClaimThatBringsTheKeys());

    click (rig.target);
    host.setMapped (hostWindow, false);
    ASSERT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));

    // Shown again, the host keeps the keys for its own window.
    host.setMapped (hostWindow, true);
    host.giveKeyboardTo (hostWindow);
    pumpFor (whileTheClaimLooks);
    EXPECT_EQ (host.getKeyboardWindow(), hostWindow);
}

TEST (KeyboardClaim, StopsLookingInTimeForAnEditorThatTheHostNeverLetsBeSeen)
{
    // The host keeps the editor in a window that it has not shown, and may never show.
    OtherClient host;
    const auto hostWindow = host.makeWindow (std::nullopt, 300, 200);
    host.setMapped (hostWindow, false);
    ClaimRig rig;
    rig.showIn (hostWindow);
    rig.makeClaim();
    pumpFor (whileTheClaimLooks);
    ASSERT_TRUE (rig.isClaiming());

    rig.nowMs += plugin::KeyboardClaim::claimMs;
    EXPECT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));
}
#endif
} // namespace kiv::test
