#include "plugin/KeyboardClaim.h"
#include "support/Gui.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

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
} // namespace kiv::test
