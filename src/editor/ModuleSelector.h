#pragma once

#include "engine/Registry.h"
#include "widgets/layout/Padded.h"
#include "widgets/pickers/IconButtonGrid.h"

namespace kiv::common
{
/** An icon for each type of a registry. The owner says what a choice does. Message thread only. */
struct ModuleSelector : IconButtonGrid
{
    using Choice = std::function<void (const juce::Identifier& type)>;

    explicit ModuleSelector (Registry types);

    /** Offers the types in a box that points at the button and closes with the choice.
        Nothing is chosen once the button is gone.
    */
    template <int margin, typename Selector>
    static void showInCallOut (juce::Component& button, int width, int height, Choice choose)
    {
        const auto content = std::make_shared<Padded<margin, Selector>>();
        content->setSize (width, height);
        content->child.launch (content, button, std::move (choose));
    }

    Choice onClick = [] (auto&) {};

private:
    static std::vector<ButtonInfo> describeButtons (Registry types, ModuleSelector* selector);

    void launch (const std::shared_ptr<juce::Component>& content, juce::Component& button, Choice choose);
};

struct UnitSelector final : ModuleSelector
{
    UnitSelector() : ModuleSelector (getUnitRegistry()) {}
};

struct ModulationSelector final : ModuleSelector
{
    ModulationSelector() : ModuleSelector (getModulationRegistry()) {}
};
} // namespace kiv::common
