/*
 * The running timer itself marks an open gesture: step opens one if needed and restarts the
 * timeout, and finish closes it, whether called directly or by the timer.
 */
#include "core/parameters/AutoGesture.h"

namespace kiv
{
AutoGesture::AutoGesture (std::function<void()> begin, std::function<void()> end, std::function<void (float)> value)
    : onBegin (std::move (begin)), onEnd (std::move (end)), onValue (std::move (value))
{
}

AutoGesture::~AutoGesture() { stopTimer(); }

void AutoGesture::step (float value)
{
    if (! isRunning())
        onBegin();

    startTimer (timeoutMs);
    onValue (value);
}

void AutoGesture::finish()
{
    if (! isRunning())
        return;

    // Stopped first, so that a finish called from within onEnd returns at once.
    stopTimer();
    onEnd();
}
} // namespace kiv
