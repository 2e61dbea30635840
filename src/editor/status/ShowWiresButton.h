#pragma once

#include "engine/WireViewManager.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** Lit while all wires are shown, and previews them under the pointer. A click does nothing until the owner gives it
    the wires command to trigger. Message thread only.
*/
struct ShowWiresButton final : Button, private WireViewManager::Listener
{
    explicit ShowWiresButton (WireViewManager& wireViewManager);
    ~ShowWiresButton() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    void showAllWiresChanged (bool shown, bool preview) override;

    WireViewManager& wires;
};
} // namespace kiv::common
