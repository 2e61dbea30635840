#pragma once

#include "editor/ModuleLockButton.h"
#include "editor/chain/UnitEditorWrapper.h"
#include "widgets/controls/ButtonVariants.h"
#include "widgets/layout/Centered.h"
#include "widgets/look/TitleComponent.h"

namespace kiv::common
{
/** The top of a unit's frame: the title between its buttons. A right click on the title opens the unit's menu.
    The frame says what closing and maximising do.
*/
struct UnitEditorWrapper::Banner final : juce::Component
{
    static constexpr int compactHeight = 32, fullHeight = 46;

    explicit Banner (UnitProcessorWrapper&);

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;

    /** Lies over the title. */
    juce::Component dragger;
    Button closeButton, maximizeButton;

private:
    UnitProcessorWrapper& unit;
    Centered<TitleComponent> title;
    BypassButton bypassButton;
    ModuleLockButton lockButton;
};
} // namespace kiv::common
