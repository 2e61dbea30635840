#pragma once

#include "editor/shell/StatusBar.h"
#include "plugin/Processor.h"
#include "widgets/controls/ButtonVariants.h"

namespace plugin
{
/** The plug-in's status bar. It adds the bypass button, and keeps clear of the editor's resize corner. */
struct StatusBarComponent final : kiv::common::StatusBar
{
    static constexpr int resizeCornerSize = 35;

    explicit StatusBarComponent (Processor& processor);

    void resized() override;

private:
    kiv::BypassButton bypassButton;
};
} // namespace plugin
