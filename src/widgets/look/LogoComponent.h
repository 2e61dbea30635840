#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** The maker's logo as a button. The owner says what a click does. */
struct LogoComponent : juce::Button
{
    LogoComponent();

    /** The drawing's width divided by its height. */
    float getAspectRatio() const;

    void paintButton (juce::Graphics&, bool, bool) override;

private:
    std::unique_ptr<juce::Drawable> drawable;
};
} // namespace kiv
