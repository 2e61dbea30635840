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
        claim.emplace (target, [this] { return nowMs; });
    }

    bool hasKeyboard() const { return target.hasKeyboardFocus (true); }
    bool isClaiming() const { return claim->isClaiming(); }

    juce::Component holder, target;
    juce::TextEditor other;
    double nowMs = 0.0;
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

TEST (KeyboardClaim, AClickClaimsTheKeysHoweverLateTheHostTakesThemUntilItsTimeIsOver)
{
    ClaimRig rig;
    rig.show();
    rig.makeClaim();
    ASSERT_TRUE (pumpUntil ([&] { return rig.hasKeyboard() && ! rig.isClaiming(); }));

    // The host answers the click only after the claim has seen the keys in the editor, as often as it likes.
    click (rig.target);
    pumpFor (whileTheClaimLooks);
    rig.other.grabKeyboardFocus();
    EXPECT_TRUE (pumpUntil ([&] { return rig.hasKeyboard(); }));
    EXPECT_TRUE (pumpUntil ([&] { return ! rig.isClaiming(); }));

    // Once the claim's time is over, the keys stay where the user puts them.
    click (rig.target);
    ASSERT_TRUE (pumpUntil (
        [&]
        {
            rig.nowMs += plugin::KeyboardClaim::claimMs;
            return ! rig.isClaiming();
        }));
    rig.other.grabKeyboardFocus();
    pumpFor (whileTheClaimLooks);
    EXPECT_TRUE (rig.other.hasKeyboardFocus (false));
}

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

TEST (KeyboardClaim, EndsAsTheHostHidesTheEditorWithoutAWordToTheFramework)
{
    OtherClient host;
    const auto hostWindow = host.makeWindow (std::nullopt, 300, 200);
    ClaimRig rig;
    rig.showIn (hostWindow);
    rig.makeClaim();
    ASSERT_TRUE (pumpUntil ([&] { return rig.hasKeyboard() && ! rig.isClaiming(); }));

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
