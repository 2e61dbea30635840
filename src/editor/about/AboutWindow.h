#pragma once

#include "core/BuildInfo.h"
#include "widgets/layout/Centered.h"
#include "widgets/look/LogoComponent.h"
#include "widgets/look/TitleComponent.h"

namespace kiv::common
{
/** The product's name and version, who made it and what it runs on; shown in a call-out box. Message thread only. */
struct AboutWindow final : juce::Component
{
    struct CreditsComponent final : juce::Component
    {
        void paint (juce::Graphics&) override;
    };

    AboutWindow();

    void resized() override;

private:
    LogoComponent logo;
    Centered<TitleComponent> title { juce::String (BuildInfo::productName) };
    CreditsComponent creditsComponent;
};

/** Takes as many names as fit into a row off the front of the list, but at least one when the row is a whole one. */
juce::String takeRowOfNames (juce::StringArray& names, const juce::Font& font, float width, bool isWholeRow);
} // namespace kiv::common
