#pragma once

#include "support/Gui.h"

namespace kiv::test
{
/** The smallest rectangle round the pixels that the component paints more opaque than this. */
inline juce::Rectangle<int> getInk (juce::Component& component, int faintestAlpha = 0, float scale = 1.0f)
{
    const auto picture = takePicture (component, scale);
    juce::Rectangle<int> ink;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (picture.getPixelAt (x, y).getAlpha() > faintestAlpha)
                ink = ink.getUnion ({ x, y, 1, 1 });

    return ink;
}

/** Counts the requests to repaint a visible component or anything in it. The component owns it. */
struct RepaintCounter final : juce::CachedComponentImage
{
    static RepaintCounter& attachTo (juce::Component& component)
    {
        auto* counter = new RepaintCounter (component);
        component.setCachedComponentImage (counter);
        counter->count = 0;
        return *counter;
    }

    void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }
    void releaseResources() override {}

    int count = 0;

private:
    explicit RepaintCounter (juce::Component& component) : owner (component) {}

    juce::Component& owner;
};
} // namespace kiv::test
