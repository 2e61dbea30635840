#pragma once

#include <memory>

namespace kiv
{
/** Asks the window system which process owns the frontmost window, or has the keyboard. Message thread only. */
struct ForegroundWatch
{
    ForegroundWatch();
    ~ForegroundWatch();

    /** False also when there is no such window, or its owner is unknown. */
    bool isAnotherProcessInFront() const;

    /** The same for the window that takes the keys, where the window system tells which one that is, and otherwise
        for the frontmost window. There, a window that names no process counts as another program's, unless it is
        one of this process's windows or holds one, as a host's window holds the plug-in's; the keys going to no
        window at all count as no other program's. */
    bool hasAnotherProcessTheKeyboard() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};
} // namespace kiv
