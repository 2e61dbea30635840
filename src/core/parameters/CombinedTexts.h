/*
 * Each decorator applies its partner's current value on the way to text and takes it off again on
 * the way back, leaving the formatting and parsing to its base. In a nest the outermost works
 * first on the way out and last on the way in. Adding 3 around multiplying by 4 shows a value of 2
 * as 20, and typing 20 gives 20 / 4 - 3 = 2.
 */
#pragma once

#include "core/parameters/FloatParameter.h"
#include "core/text/Formatting.h"
#include "core/text/Utf8.h"

// Decorators of a trait whose text shows the effective value: its own, combined with a partner's current one.
// Each takes the partner, then the arguments of what it decorates. They nest.

namespace kiv
{
// Holds the partner by reference, so the partner must outlive the texts.
template <typename Base>
struct WithPartner : Base
{
    template <typename... Arguments>
    explicit WithPartner (const FloatParameter& partnerParameter, Arguments&&... arguments)
        : Base (std::forward<Arguments> (arguments)...), partner (partnerParameter)
    {
    }

protected:
    // Not virtual, so that each layer of a nest reads its own partner.
    float getPartnerValue() const noexcept { return partner.getRealValue(); }

private:
    const FloatParameter& partner;
};

template <typename Base>
struct WithParameterAdded : WithPartner<Base>
{
    using WithPartner<Base>::WithPartner;

    juce::String valueToText (float real) const override { return Base::valueToText (real + this->getPartnerValue()); }

    float textToValue (const juce::String& text) const override
    {
        return Base::textToValue (text) - this->getPartnerValue();
    }
};

// With the partner at 4, a value of 2 reads as 8, and typing 8 gives 2.
template <typename Base>
struct WithParameterMultiplied : WithPartner<Base>
{
    using WithPartner<Base>::WithPartner;

    juce::String valueToText (float real) const override { return Base::valueToText (real * this->getPartnerValue()); }

    float textToValue (const juce::String& text) const override
    {
        const auto factor = this->getPartnerValue();
        // At a factor of 0 all finite values show the same text, so it cannot be inverted and the
        // current value stays.
        return factor > 0.0f ? Base::textToValue (text) / factor : this->getRealValue();
    }
};

// With the partner at 2, a value of 6 reads as 3, and typing 3 gives 6.
template <typename Base>
struct WithParameterDivided : WithPartner<Base>
{
    using WithPartner<Base>::WithPartner;

    juce::String valueToText (float real) const override
    {
        const auto divisor = this->getPartnerValue();
        return divisor == 0.0f ? utf8 ("∞") : Base::valueToText (real / divisor);
    }

    float textToValue (const juce::String& text) const override
    {
        return Base::textToValue (text) * this->getPartnerValue();
    }
};

/** A note whose frequency the partner multiplies. */
template <typename Base>
struct WithAbsolutePitchParameterMultipliedByRate : WithPartner<Base>
{
    using WithPartner<Base>::WithPartner;

    juce::String valueToText (float note) const override
    {
        // Doubling a frequency adds 12 semitones: note 69 at a ratio of 2 reads as note 81. The
        // logarithm has no finite result at 0, which is shown as a frequency of 0 instead.
        const auto ratio = this->getPartnerValue();
        return ratio > 0.0f ? Base::valueToText (note + 12.0f * std::log2 (ratio)) : formatFrequency (0.0f, 0.0f);
    }

    float textToValue (const juce::String& text) const override
    {
        const auto ratio = this->getPartnerValue();
        return ratio > 0.0f ? Base::textToValue (text) - 12.0f * std::log2 (ratio) : this->getRealValue();
    }
};

/** An interval that the partner, a playback rate of either sign, widens. */
template <typename Base>
struct WithRelativePitchParameterMultipliedByRate : WithPartner<Base>
{
    using WithPartner<Base>::WithPartner;

    juce::String valueToText (float semitones) const override
    {
        // The sign of the rate does not matter to the interval: 7 semitones read as 19 at a rate
        // of 2 and of -2 alike.
        const auto rate = std::abs (this->getPartnerValue());
        return rate > 0.0f ? Base::valueToText (semitones + 12.0f * std::log2 (rate)) : utf8 ("-∞");
    }

    float textToValue (const juce::String& text) const override
    {
        // At a rate of 0 no interval can be worked back from the text, so the current value stays.
        const auto rate = std::abs (this->getPartnerValue());
        return rate > 0.0f ? Base::textToValue (text) - 12.0f * std::log2 (rate) : this->getRealValue();
    }
};
} // namespace kiv
