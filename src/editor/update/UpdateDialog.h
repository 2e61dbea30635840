#pragma once

#include "editor/update/UpdateQuery.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** The offer of a newer version. Message thread only. */
struct UpdateDialog final : juce::Component
{
    UpdateDialog (juce::PropertySet& settings, const UpdateQuery::Result& offer);

    /** Shows one in a call-out box of the owner that points at its logo. */
    static void show (juce::PropertySet& settings, const UpdateQuery::Result& offer, juce::Component& owner,
                      const juce::Component& logo);

    void resized() override;

private:
    juce::Label message;
    const std::unique_ptr<juce::Drawable> icon;
    Button downloadButton { "Download", Button::Settings::standard() };
    Button skipButton { "Skip this version", Button::Settings::standard() };
};
} // namespace kiv::common
