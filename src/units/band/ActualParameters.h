#pragma once

#include "core/realtime/TripleBuffer.h"
#include "units/band/Description.h"

namespace kiv::band
{
/** The values from which one frame was filtered, modulation included. */
struct ActualParameters
{
    struct Band
    {
        /** A MIDI note, with the transposition added. */
        float pitch = 0.0f;

        /** The parameter's own value, -1 to 1. */
        float width = 0.0f;

        /** In decibels, with the global gain added. */
        float gain = 0.0f;

        float slope = 0.0f;
        float bump = 0.0f;
        float spread = 0.0f;
    };

    float mix = 1.0f;

    /** The first count of them are the active bands, in order; a band's place here is its rank. */
    std::array<Band, numBands> bands;
    int count = 0;
};

/** Written by the audio thread, read by the message thread. */
using ActualParametersBuffer = TripleBuffer<ActualParameters>;
} // namespace kiv::band
