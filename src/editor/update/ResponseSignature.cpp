#include "editor/update/ResponseSignature.h"

namespace kiv::common
{
namespace
{
constexpr auto sha256DigestInfo = "3031300d060960864801650304020105000420";
constexpr int shortestPaddingBytes = 8;

/** Room for blanks, separators and leading zeros around a signature's digits. */
constexpr std::size_t mostCharactersPerByte = 4;

juce::BigInteger parseHexadecimal (const juce::String& text)
{
    juce::BigInteger number;
    number.parseString (text, 16);
    return number;
}

/** The one number that a true signature of this body gives. Comparing it whole leaves no padding to forge. */
std::optional<juce::BigInteger> encodeDigest (const juce::MemoryBlock& body, std::size_t modulusBytes)
{
    const auto tail = "00" + (sha256DigestInfo + juce::SHA256 (body).toHexString());
    const auto paddingBytes = static_cast<int> (modulusBytes) - 2 - tail.length() / 2;

    if (paddingBytes < shortestPaddingBytes)
        return {};

    return parseHexadecimal ("0001" + juce::String::repeatedString ("ff", paddingBytes) + tail);
}
} // namespace

ResponseSignatureKey::ResponseSignatureKey (const juce::String& text)
    : exponent (parseHexadecimal (text.upToFirstOccurrenceOf (",", false, false))),
      modulus (parseHexadecimal (text.fromFirstOccurrenceOf (",", false, false))),
      modulusBytes (static_cast<std::size_t> (modulus.getHighestBit() + 8) / 8)
{
}

bool verifyResponseSignature (const ResponseSignatureKey& key, const juce::MemoryBlock& body,
                              const juce::String& signatureText)
{
    if (key.exponent.isZero() || signatureText.getNumBytesAsUTF8() > key.modulusBytes * mostCharactersPerByte)
        return false;

    auto signature = parseHexadecimal (signatureText);

    if (signature <= 0 || signature >= key.modulus)
        return false;

    signature.exponentModulo (key.exponent, key.modulus);
    return signature == encodeDigest (body, key.modulusBytes);
}
} // namespace kiv::common
