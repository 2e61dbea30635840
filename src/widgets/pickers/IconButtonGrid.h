#pragma once

#include "widgets/layout/Centered.h"
#include "widgets/look/TitleComponent.h"

namespace kiv::common
{
/** The picker of unit and source types: square icons with titles, spread from edge to edge. Message thread only. */
struct IconButtonGrid : juce::Component
{
    struct ButtonInfo
    {
        juce::String name;
        juce::String tooltip;
        std::function<std::unique_ptr<juce::Drawable>()> createIcon;
        std::function<void()> onClick;
    };

    struct Settings
    {
        int spacing = 20;
        int columns = 3;
        int maxButtonWidth = 140;
    };

    /** Shrinks itself to a square icon above a title. */
    struct Button : juce::Button
    {
        explicit Button (const ButtonInfo&);

        void resized() override;
        void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    private:
        Centered<TitleComponent> title;
        std::unique_ptr<juce::Drawable> icon;
        juce::Rectangle<int> iconArea;
    };

    IconButtonGrid (const std::vector<ButtonInfo>& infos, Settings gridSettings);
    ~IconButtonGrid() override;

    void resized() override;

private:
    juce::OwnedArray<Button> buttons;
    Settings settings;
    int rows;
};
} // namespace kiv::common
