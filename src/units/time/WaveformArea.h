#pragma once

#include "core/document/ParameterListener.h"
#include "units/time/ImpulseResponseVisualizer.h"
#include "widgets/displays/ScopeWaveformComponent.h"
#include "widgets/graduations/GraduationValueIndicator.h"
#include "widgets/layout/Opaque.h"

namespace kiv::time
{
/** The stretch of tape that the taps can reach, newest on the left, with the taps standing on it. Message thread only.
 */
struct WaveformArea final : Opaque<juce::Component>
{
    WaveformArea (Processor&, const ChannelInfos&);

    /** Marks on the time axis where the pointer is in this field, which must outlive the area. */
    void indicatePositionsOf (PositionSource& field) { valueIndicator.follow (&field); }

    void resized() override;

private:
    void showSpan();

    const Document& document;
    GraduationComponent timeAxis;
    GraduationValueIndicator valueIndicator { timeAxis, nullptr };
    ScopeWaveformComponent scope;
    ImpulseResponseVisualizer impulseResponse;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::time
