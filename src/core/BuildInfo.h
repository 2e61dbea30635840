#pragma once

#include <string>

namespace kiv
{
/** What the build knows about the product. The texts are UTF-8 and never null. Any thread. */
struct BuildInfo
{
    static const char* const companyName; ///< "KIV Tools"
    static const char* const productName; ///< "KIV Tools Ostinel"
    static const char* const version;     ///< Three numbers, such as "1.0.3".

    // Build settings, each empty unless it was given to CMake.
    static const char* const supportAddress;
    static const char* const websiteAddress;
    static const char* const updateAddress;
    static const char* const updatePublicKey; ///< In the text form of juce::RSAKey.

    /** The last version tag, the number of commits since and the commit, such as "v1.0.3-12-g1a2b3c4". */
    static std::string describe();
};
} // namespace kiv
