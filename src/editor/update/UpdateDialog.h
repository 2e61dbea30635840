#pragma once

#include "editor/update/UpdateQuery.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** The offer of a newer version, for a call-out box. Message thread only. */
struct UpdateDialog final : juce::Component
{
    UpdateDialog (juce::PropertySet& settings, const UpdateQuery::Result& offer);

    void resized() override;

private:
    juce::Label message;
    const std::unique_ptr<juce::Drawable> icon;
    Button downloadButton { "Download", Button::Settings::standard() };
    Button skipButton { "Skip this version", Button::Settings::standard() };
};
} // namespace kiv::common
