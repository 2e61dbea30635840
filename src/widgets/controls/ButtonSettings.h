#pragma once

namespace kiv
{
/** How a Button looks and acts. Start from one of the three styles. */
struct ButtonSettings
{
    /** A filled, rounded rectangle. */
    static constexpr ButtonSettings standard (int margin = 7) { return { .margin = margin }; }

    /** Nothing but the image or the text. */
    static constexpr ButtonSettings icon (int margin = 3)
    {
        return { .filled = false,
                 .cornerSize = 0.0f,
                 .margin = margin,
                 .fillBrightness = 0.0f,
                 .overBrightness = 0.05f,
                 .downBrightness = 0.07f };
    }

    /** A filled and outlined square. */
    static constexpr ButtonSettings framed (int margin = 6)
    {
        auto settings = icon (margin);
        settings.filled = settings.outlined = true;
        return settings;
    }

    constexpr ButtonSettings asMomentary() const
    {
        auto settings = *this;
        settings.momentary = true;
        return settings;
    }

    constexpr ButtonSettings withExternalState() const
    {
        auto settings = *this;
        settings.showsExternalState = true;
        return settings;
    }

    bool filled = true;
    bool outlined = false;
    float cornerSize = 3.0f;

    /** The inset of the image or the text, in pixels. */
    int margin = 7;

    /** How much the fill is brightened: always, and further under the pointer or while pressed. */
    float fillBrightness = 0.1f, overBrightness = 0.15f, downBrightness = 0.2f;

    /** On while pressed, instead of toggling. */
    bool momentary = false;

    /** Button::setExternalState chooses the image; the toggle state still chooses its colour. */
    bool showsExternalState = false;
};
} // namespace kiv
