#pragma once

#include "core/ChannelInfos.h"
#include "core/dsp/ScopesProcessor.h"
#include "widgets/displays/MeasureHudModel.h"
#include "widgets/displays/TraceCanvas.h"

namespace kiv
{
/** Draws the history of a ScopesProcessor: for each channel a band between the signal's extremes, with optional edge
    lines and, close up, a dot for each sample. Message thread only.

    The setters take effect at once. It keeps its own image, so there is no need to buffer it.
*/
struct ScopeWaveformComponent : juce::Component, MeasureHudModel, Notifier::GraphicalListener
{
    struct ChannelStyle
    {
        bool visible = true;

        /** In hertz. Only the constructor's counts. */
        int refreshRate = 60;

        float edgeOpacity = 0.7f;
        float bandOpacity = 0.5f;
        float dotOpacity = 0.7f;
        float edgeThickness = 1.0f;

        /** Dots appear above this many pixels for each sample. */
        float dotThreshold = std::numeric_limits<float>::infinity();

        bool newestOnRight = true;
        bool drawEdges = false;

        /** Above 1, recent time takes more of the width. */
        float timeExponent = 1.0f;

        juce::Colour colour = juce::Colours::white;
        juce::String name {};

        bool operator== (const ChannelStyle&) const = default;
    };

    /** Each channel gets the style with its own colour and name. The source must outlive the component. */
    ScopeWaveformComponent (ScopesProcessor& source, const ChannelInfos&, const ChannelStyle&);

    /** The signal value at the top edge. */
    void setVerticalRange (float value);

    /** The time across the width. */
    void setDuration (float seconds);

    /** How long before the published moment the newest edge lies. */
    void setOffset (float seconds);

    void setStyle (int channel, const ChannelStyle&);
    void setChannelVisible (int channel, bool isShown);
    void setChannelColour (int channel, juce::Colour);

    float getVerticalRange() const noexcept { return verticalRange; }
    float getDuration() const noexcept { return duration; }
    const ChannelStyle& getStyle (int channel) const { return channels[static_cast<size_t> (channel)].style; }

    /** Lets a parent draw the traces of several scopes through one canvas, which costs less than one for each where
       they overlap. The scope then paints nothing itself, and calls this whenever its traces change.
    */
    std::function<void()> onTracesChanged;

    /** In the scope's own coordinates. */
    void drawTraces (TraceCanvas::Painter&) const;
    juce::Rectangle<int> getTracedArea() const noexcept { return usedArea; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void notifierChanged() override;

    int getNumEntries() const override;
    bool isEntryVisible (int entry) const override;
    juce::Colour getEntryColour (int entry) const override;
    float xToValue (float x, float width) const override;
    std::optional<float> getEntryValue (int entry, float x, float width) const override;
    juce::String formatX (float seconds) const override;
    juce::String formatEntry (float value, int entry) const override;
    std::optional<float> valueToY (int entry, float value, float height) const override;

private:
    struct Channel
    {
        ChannelStyle style;
        Trace trace;
    };

    void set (float& setting, float value);
    void update();
    void readTrace (Trace&, const ScopesProcessor::Reader&, int channel) const;
    void redraw();
    bool showsDots (const ChannelStyle&) const;
    void drawChannel (TraceCanvas::Painter&, size_t index) const;

    const ScopesProcessor& source;
    std::vector<Channel> channels;
    float verticalRange = 1.0f, duration = 1.0f, offset = 0.0f;

    Trace scratch;
    juce::Rectangle<int> usedArea;
    TraceCanvas canvas;
};
} // namespace kiv
