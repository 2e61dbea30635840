#pragma once

#include "units/band/ResponseVisualiser.h"
#include "widgets/controls/Slider.h"
#include "widgets/voices/VoiceArea.h"

namespace kiv::band
{
/** The bands as cursors over their responses: pitch across, and width or gain upwards. Message thread only. */
struct CursorArea final : VoiceArea
{
    CursorArea (Processor&, const ChannelInfos&);

private:
    void layOutControls() override;
    void shownFieldChanged() override { visualiser.setShowsGain (showsSecondField()); }

    // The axes name what is heard, while the cursors stay where they are.
    void showTransposition (float semitones);
    void showGlobalGain (float decibels);

    ResponseVisualiser visualiser;
    Transparent<Slider> transposeSlider { document, ids::transpose };
    AsyncParameterListener parameterListener;
};
} // namespace kiv::band
