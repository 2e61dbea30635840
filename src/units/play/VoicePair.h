#pragma once

#include "units/play/BlockSettings.h"
#include "units/play/Voice.h"

namespace kiv::play
{
/** A playhead's two voices. The second lets a pass begin while the one before it fades out. Audio thread only. */
struct VoicePair : Nocopy
{
    /** The settings are the playhead's, which it keeps up to date. */
    explicit VoicePair (const BlockSettings& blockSettings) : settings (blockSettings) {}

    bool isSounding() const noexcept { return voices[0].active || voices[1].active; }
    const Voice& getCurrent() const noexcept { return voices[currentVoice]; }
    const std::array<Voice, 2>& getVoices() const noexcept { return voices; }

    /** Begins a pass at the parked position or else at the window's edge, or anywhere in the loop if it is random.
        While both voices are taken, the start waits for one to end.
    */
    void startVoice (int offset = 0, bool random = false) noexcept;

    /** Turns a fade-out round, or starts a voice when there is none to turn. */
    void resume() noexcept;

    /** A length of 0 silences the voices at once. */
    void fadeOut (FixedPoint length) noexcept;

    /** Overwrites the source's scratch blocks. */
    void render (Source&, bool regionChanged) noexcept;

    bool stopped = true;

    /** Where the next voice begins. */
    std::optional<FixedPoint> parkedPosition;

    /** The speed together with the motion of the start parameter. */
    float effectiveSpeed = 1.0f;

private:
    struct Retrigger
    {
        int earliestOffset;
        bool random;
    };

    Voice& getOther() noexcept { return voices[1 - currentVoice]; }
    bool isCurrent (const Voice& voice) const noexcept { return &voice == &getCurrent(); }

    FixedPoint takeStartPosition (bool random) noexcept;
    std::optional<FixedPoint> findPartnerPosition (FixedPoint start) const noexcept;
    void replaceIfStranded (Voice&) noexcept;
    void play (Voice&, Source&) noexcept;

    const BlockSettings& settings;
    std::array<Voice, 2> voices;
    size_t currentVoice = 0;
    std::optional<Retrigger> retrigger;
};
} // namespace kiv::play
