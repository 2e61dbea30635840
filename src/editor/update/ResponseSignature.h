#pragma once

#include <juce_cryptography/juce_cryptography.h>

namespace kiv::common
{
/** The web service's public key. */
struct ResponseSignatureKey
{
    /** The exponent and the modulus in hexadecimal, with a comma between them. Other text verifies nothing. */
    explicit ResponseSignatureKey (const juce::String& text);

    juce::BigInteger exponent, modulus;
    std::size_t modulusBytes = 0;
};

/** RSASSA-PKCS1-v1_5 with SHA-256 (RFC 8017), the signature being a hexadecimal number. Any thread. */
bool verifyResponseSignature (const ResponseSignatureKey& key, const juce::MemoryBlock& body,
                              const juce::String& signatureText);
} // namespace kiv::common
