#pragma once

namespace kiv
{
enum class Orientation
{
    horizontal,
    vertical
};

/** How a Slider looks. */
struct SliderSettings
{
    static constexpr SliderSettings horizontal() { return {}; }
    static constexpr SliderSettings vertical() { return { .orientation = Orientation::vertical }; }

    /** A thick bar without a thumb. */
    static constexpr SliderSettings bar (Orientation orientation, float trackThickness)
    {
        return {
            .orientation = orientation, .trackThickness = trackThickness, .showThumb = false, .hoverOpacity = 0.25f
        };
    }

    constexpr bool isVertical() const { return orientation == Orientation::vertical; }

    Orientation orientation = Orientation::horizontal;

    /** Shows the value beside the bar at all times, instead of in a bubble under the pointer. */
    bool inlineLabel = false;

    bool drawTrack = true;

    /** As a share of the slider's size across the bar. */
    float trackThickness = 0.2f;

    float trackOpacity = 1.0f;
    bool showThumb = true;
    float hoverOpacity = 0.15f;
};
} // namespace kiv
