#pragma once

#include <cstdint>

namespace kiv::play
{
/** The size in bytes of the MPEG audio Layer III frame that begins with that header, the header included; 0 if it
    begins none that the framework's decoder reads. Any thread.
*/
int getMp3FrameSize (uint32_t header) noexcept;
} // namespace kiv::play
