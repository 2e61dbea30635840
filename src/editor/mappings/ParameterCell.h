#pragma once

#include "editor/mappings/MappingCell.h"
#include "editor/mappings/MappingHandle.h"

namespace kiv::common
{
/** A parameter's name beside the handle that moves its mappings. */
struct ParameterCell final : MappingCell
{
    ParameterCell (MappableParameter& shownParameter, juce::Component& searchRoot);

    void update() override;
    void resized() override;

    MappingHandle handle;

private:
    juce::Label label;
};
} // namespace kiv::common
