/*
 * Converts a float to the double nearest its shortest round-trip decimal, by printing it and
 * parsing the digits again.
 */
#include "core/document/StoredValue.h"

#include <charconv>

namespace kiv
{
juce::var toStoredValue (float realValue)
{
    std::array<char, 32> digits;
    const auto* end = std::to_chars (digits.data(), digits.data() + digits.size(), realValue).ptr;

    auto shortest = static_cast<double> (realValue);
    std::from_chars (digits.data(), end, shortest);
    return shortest;
}
} // namespace kiv
