/*
 * Builds one button per registered type and shows the grid in a call-out box. A click passes the
 * type's identifier to onClick, which launch replaces with a handler that closes the box and
 * reports the choice.
 */
#include "editor/ModuleSelector.h"

#include "editor/CallOut.h"
#include "widgets/controls/OverlayParent.h"

namespace kiv::common
{
// The buttons get this pointer before onClick is constructed, which works because they read it
// when clicked.
ModuleSelector::ModuleSelector (Registry types) : IconButtonGrid (describeButtons (types, this), {}) {}

std::vector<IconButtonGrid::ButtonInfo> ModuleSelector::describeButtons (Registry types, ModuleSelector* selector)
{
    std::vector<ButtonInfo> infos;

    for (const auto* type : types)
        infos.push_back ({ type->displayName, "*" + type->displayName + "*    " + type->description, type->makeIcon,
                           [selector, type] { selector->onClick (type->identifier); } });

    return infos;
}

void ModuleSelector::launch (const std::shared_ptr<juce::Component>& content, juce::Component& button, Choice choose)
{
    auto* editor = findOverlayParent (button);

    if (editor == nullptr)
        return;

    // The box cannot leave the window, and a low window must not cut off a row of types.
    constexpr auto margin = 14;

    // The width shrinks in proportion: content of 400 by 300 in a height of 240 becomes 320 by
    // 240.
    if (const auto height = editor->getHeight() - 2 * margin; height < content->getHeight())
        content->setSize (content->getWidth() * height / content->getHeight(), height);

    auto& box = showCallOut (content, button, { margin, margin });

    onClick = [&box, survivor = SafePointer<juce::Component> (&button), choose = std::move (choose)] (auto& type)
    {
        box.dismiss();

        if (survivor != nullptr)
            choose (type);
    };
}
} // namespace kiv::common
