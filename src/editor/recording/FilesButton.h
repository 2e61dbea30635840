#pragma once

#include "widgets/controls/Button.h"

namespace kiv::common
{
/** The button for the list of recordings, with a badge that counts the new ones. Message thread only. */
struct FilesButton final : Button
{
    FilesButton();

    int getUnseenCount() const noexcept { return unseenCount; }
    void setUnseenCount (int count);

    void paintOverChildren (juce::Graphics&) override;

private:
    int unseenCount = 0;
};
} // namespace kiv::common
