#pragma once

#include "widgets/controls/Button.h"

namespace kiv
{
/** Triggers the three commands that scale the interface. The command manager must outlive it. */
struct ZoomButtons : juce::Component
{
    explicit ZoomButtons (juce::ApplicationCommandManager&);

    void resized() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }
    void lookAndFeelChanged() override;

private:
    Button resetButton, zoomInButton, zoomOutButton;
};
} // namespace kiv
