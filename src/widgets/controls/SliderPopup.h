#pragma once

#include "widgets/controls/SliderValueDisplay.h"
#include "widgets/modulation/LinksBubble.h"

namespace kiv
{
/** The bubble at a slider's thumb: the value, under a row for each wire into the parameter.
    Clicks pass through it unless it has rows or is being typed into.
*/
struct Slider::Popup final : LinksBubble, ValueDisplay
{
    explicit Popup (Slider& owner);

    void show();
    void displayValue() override;
    void openEditor() override;

    void getContentSize (int& width, int& height) override;
    void resized() override;

private:
    void rowsChanged() override;
    void hoveredLinkChanged (ModulatedParameter::Link*) override;
    void editingEnded() override;
    void pointAtThumb();
    void updateClickInterception();
};
} // namespace kiv
