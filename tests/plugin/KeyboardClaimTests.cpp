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

    juce::Component holder, target;
    juce::TextEditor other;
    std::optional<plugin::KeyboardClaim> claim;
    std::optional<Window> window;
};
} // namespace

TEST (KeyboardClaim, AsksOnceShownHoweverLateAndStopsOnceItHasTheKeyboard)
{
    ClaimRig rig;
    rig.claim.emplace (rig.target);

    // Longer than a claim goes on asking once shown.
    pumpFor (std::chrono::milliseconds (2500));
    rig.show();
    ASSERT_TRUE (pumpUntil ([&] { return rig.target.hasKeyboardFocus (true); }));

    // The user moves on once the claim has seen that it holds the keyboard.
    pumpFor (std::chrono::milliseconds (200));
    rig.other.grabKeyboardFocus();
    pumpFor (std::chrono::milliseconds (300));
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
        rig.claim.emplace (rig.target);

        if (asks)
        {
            EXPECT_TRUE (pumpUntil ([&] { return rig.target.hasKeyboardFocus (true); }));
            EXPECT_EQ (client.getKeyboardWindow(),
                       reinterpret_cast<OtherClient::WindowId> (rig.holder.getWindowHandle()));
        }
        else
        {
            pumpFor (std::chrono::milliseconds (500));
            EXPECT_EQ (client.getKeyboardWindow(), keys);
            EXPECT_FALSE (rig.target.hasKeyboardFocus (true));
        }
    }
}
#endif
} // namespace kiv::test
