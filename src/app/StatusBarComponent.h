#pragma once

#include "app/ProcessorHolder.h"
#include "editor/shell/StatusBar.h"

namespace app
{
/** The program's status bar. It adds the settings button, and its file buttons go through the commands. */
struct StatusBarComponent final : kiv::common::StatusBar
{
    explicit StatusBarComponent (ProcessorHolder& holder);

    void resized() override;

    kiv::Button settingsButton;
};
} // namespace app
