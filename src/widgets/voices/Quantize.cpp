#include "widgets/voices/Quantize.h"

namespace kiv
{
namespace
{
/** Halves go away from zero, although a typed half may come back from its normalised form a little short. */
float roundToSemitone (float pitch)
{
    constexpr auto storageError = 1.0e-4f;
    return std::round (pitch + std::copysign (storageError, pitch));
}
} // namespace

void quantizePitches (Document& document, std::span<const juce::Identifier> pitches, float offset)
{
    document.getUndoManager().beginNewTransaction ("quantize all pitches");

    for (const auto& id : pitches)
    {
        auto& pitch = document.getParameter (id);
        pitch.beginChangeGesture();

        const auto position = pitch.convertTo0to1 (roundToSemitone (pitch.getRealValue() + offset) - offset);

        if (! juce::exactlyEqual (position, pitch.getValue()))
            pitch.setValueNotifyingHost (position);

        pitch.endChangeGesture();
    }
}
} // namespace kiv
