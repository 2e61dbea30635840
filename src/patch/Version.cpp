#include "patch/Version.h"

#include "core/BuildInfo.h"

#include <charconv>

namespace kiv::common
{
namespace
{
constexpr int numParts = 3;

// Previews are numbered 3.99.N, and count as 0.N.0 so that every release is newer.
constexpr int previewMajor = 3;
constexpr int previewMinor = 99;

bool isNumber (const juce::String& part) { return part.isNotEmpty() && part.containsOnly ("0123456789"); }

/** A number that is too large counts as the largest, so that it still compares as newer. */
int toNumber (const juce::String& part)
{
    auto number = part.isEmpty() ? 0 : std::numeric_limits<int>::max();
    std::from_chars (part.toRawUTF8(), part.toRawUTF8() + part.length(), number);
    return number;
}
} // namespace

Version::Version (const juce::String& text)
{
    const auto parts = juce::StringArray::fromTokens (text, ".", {});

    if (parts.size() > numParts || ! std::all_of (parts.begin(), parts.end(), isNumber))
        return;

    *this = { toNumber (parts[0]), toNumber (parts[1]), toNumber (parts[2]) };

    if (major == previewMajor && minor == previewMinor)
        *this = { 0, patch, 0 };
}

Version Version::getRunning() { return Version (juce::String (BuildInfo::version)); }

juce::String Version::toString() const
{
    return juce::String (major) + "." + juce::String (minor) + "." + juce::String (patch);
}
} // namespace kiv::common
