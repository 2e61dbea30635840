#pragma once

#include "editor/chain/UnitEditorWrapper.h"

namespace kiv::common
{
/** Sets the frame's aspect ratio: a drag is one undo step, and so is the double click that restores the default. */
struct UnitEditorWrapper::ResizableCornerComponent final : juce::ResizableCornerComponent
{
    explicit ResizableCornerComponent (UnitEditorWrapper& owner);

    bool isDragging() const noexcept { return widthAtPress.has_value(); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    void storeRatio (const juce::String& action, float ratio);

    UnitEditorWrapper& frame;
    std::optional<int> widthAtPress;
};
} // namespace kiv::common
