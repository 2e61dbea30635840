#pragma once

#include "units/gen/LevelVisualizer.h"
#include "widgets/controls/ButtonVariants.h"
#include "widgets/controls/Slider.h"
#include "widgets/voices/VoiceArea.h"

namespace kiv::gen
{
/** The generators by pitch and by spread or gain, over their glows. Message thread only. */
struct CursorArea final : VoiceArea
{
    CursorArea (Processor&, const ChannelInfos&);

private:
    void layOutControls() override;
    void shownFieldChanged() override;
    void voiceColourChanged (size_t voice, juce::Colour colour) override { levelVisualizers[voice].setColour (colour); }

    // The cursors stay where they are, and the axes tell what is heard there.
    void showRatio (float ratio);
    void showGlobalSpread (float spread);
    void showGlobalGain (float decibels);

    RepaintMerger glowRepaints;
    std::array<LevelVisualizer, numGenerators> levelVisualizers;
    Transparent<Slider> ratioSlider { document, ids::ratio };
    Transparent<QuantizeButton> quantizeButton;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::gen
