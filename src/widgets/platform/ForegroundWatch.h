#pragma once

#include <memory>

namespace kiv
{
/** Asks the window system which process has the keyboard, or else owns the frontmost window. Message thread only. */
struct ForegroundWatch
{
    ForegroundWatch();
    ~ForegroundWatch();

    /** False also when there is no such window, or its owner is unknown. */
    bool isAnotherProcessInFront() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};
} // namespace kiv
