#pragma once

#include "widgets/modulation/LinksBubble.h"

namespace kiv
{
/** Lists a parameter's wires beside a control, which makes one when the pointer enters it and may delete it once
    it is no longer in use. It shows itself when there is a wire to list.
*/
struct ModulationBubble final : LinksBubble
{
    ModulationBubble (ModulatedParameter&, juce::Component& control);

    void getContentSize (int& width, int& height) override;
    void resized() override { layOutRows(); }

private:
    void modulationsChanged() override;
    void rowsChanged() override;
};
} // namespace kiv
