#pragma once

namespace kiv
{
/** The base of every type that must be neither copied nor moved. */
struct Nocopy
{
    Nocopy() = default;
    Nocopy (const Nocopy&) = delete;
    Nocopy& operator= (const Nocopy&) = delete;
};
} // namespace kiv
