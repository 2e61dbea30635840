#pragma once

#include <atomic>

namespace kiv
{
/** Set once a plug-in processor exists: parameter menus then offer the host's automation slots. */
inline std::atomic<bool> hostAutomationAvailable { false };
} // namespace kiv
