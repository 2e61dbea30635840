#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** One graduated axis: ticks at the multiples of a power of ten, and numbers that never overlap.
    It draws in white; the owner dims it with setAlpha. Made opaque it fills the window background under the ticks, so
    that its cached image is copied rather than blended. Message thread only.
*/
struct GraduationComponent : juce::Component
{
    struct Settings
    {
        /** A tick's rank is the number of these that do not divide its index less the offset. Rank 0 is the largest. */
        std::vector<int> steps {};
        int stepOffset = 0;

        bool horizontal = true;

        /** Values grow leftwards or upwards. */
        bool reversed = false;

        /** Also draw the tick at, or just beyond, that end of the range. */
        bool includeFirst = false;
        bool includeLast = false;

        /** The tick unit is the span of this many pixels, rounded down to a power of ten. */
        float minimumSpacing = 50.0f;

        /** The length is a fraction of the cross size, the thickness is pixels; each factor applies once per rank. */
        float tickLength = 1.0f;
        float tickLengthFactor = 0.5f;
        float tickThickness = 0.5f;
        float tickThicknessFactor = 0.5f;

        struct Text
        {
            bool show = false;

            /** Numbers stand where their tick starts, instead of where it ends. */
            bool atTickStart = false;
            int maximumRank = 1;
            float fontHeight = 10.0f;
            float marginX = 2.0f;
            float marginY = 2.0f;
            std::function<juce::String (float)> toText = [] (float value) { return juce::String (value); };

            juce::Font getFont() const;

            /** The size of a text with its margins. */
            juce::Rectangle<float> measure (const juce::String&) const;
        } text {};

        /** These narrow the span in which ticks are drawn. */
        std::optional<float> visibleStart {};
        std::optional<float> visibleEnd {};
    };

    struct Listener
    {
        virtual ~Listener() = default;
        virtual void graduationRangeChanged() = 0;
    };

    explicit GraduationComponent (Settings axisSettings);

    const Settings& getSettings() const { return settings; }
    const juce::NormalisableRange<float>& getRange() const { return range; }

    /** An empty, reversed or non-finite range draws nothing. */
    void setNormalisableRange (juce::NormalisableRange<float> newRange);
    void setRange (juce::Range<float> linearRange);

    /** These keep the skew and the conversion functions. */
    void setStart (float start);
    void setEnd (float end);
    void setStartAndEnd (float start, float end);

    /** Numbers that would show through a control in one of these areas are left out. */
    void setCoveredAreas (juce::RectangleList<int> areas);
    const juce::RectangleList<int>& getCoveredAreas() const { return coveredAreas; }

    /** A value indicator tells where it stands, so that the numbers it would half cover are left out; an empty area
        brings them back. Repaints only when that changes which numbers show.
    */
    void setIndicatedArea (juce::Rectangle<int> area);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    void paint (juce::Graphics&) override;

private:
    bool isHidden (const juce::Rectangle<float>& numberBox) const;
    std::vector<bool> findHiddenNumbers() const;

    Settings settings;
    juce::NormalisableRange<float> range;
    juce::RectangleList<int> coveredAreas;
    juce::Rectangle<int> indicatedArea;
    juce::ListenerList<Listener> listeners;
};
} // namespace kiv
