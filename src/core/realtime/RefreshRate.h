#pragma once

namespace kiv
{
/** Gives every display that does not tell its refresh rate the commonest one, 60 Hz, rather than the 100 frames a
   second that windows on it would otherwise be given. No listener of the display refreshes faster, and each frame wakes
   the program. Windows made, moved or resized afterwards follow it. Message thread.
*/
void assumeCommonRefreshRateWhereUnknown();
} // namespace kiv
