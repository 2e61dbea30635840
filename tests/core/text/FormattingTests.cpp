/*
 * Compares written quantities with their exact text, and typed text with the number it should
 * give. Formatting covers rounding, units and infinities; parsing covers loose spelling and
 * refusals.
 */
#include "core/text/Formatting.h"
#include "core/text/Parsing.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

namespace kiv
{
TEST (Formatting, WritesEachKindOfQuantity)
{
    // A few cases by their numbers: note 68.8 is nearest to 69, hence A4 less 20 cents, and 3690.5
    // s are 3600 + 60 + 30.5. An exact 0 is written without decimals, while a tiny negative value
    // rounds to 0.00 and loses its sign.
    const std::pair<juce::String, const char*> cases[] {
        { formatWithFewestDecimals (0.0f, 2, 0.0f), "0" },
        { formatWithFewestDecimals (1.25f, 3, 0.0f), "1.25" },
        { formatWithFewestDecimals (1.0004f, 3, 0.001f), "1" },
        { formatWithFewestDecimals (-0.0001f, 2, 0.0f), "0.00" },
        { formatDecibels (-120.0f, true), "-∞ dB" },
        { formatDecibels (-6.5f, false), "-6.5" },
        { formatFrequency (0.012345f, 0.0f), "0.01235 Hz" },
        { formatFrequency (440.26f, 0.0f), "440.3 Hz" },
        { formatFrequency (1000.0f, 0.0f), "1 kHz" },
        { formatFrequency (2.5e6f, 0.0f), "2.5 MHz" },
        { formatNoteName (60.0f), "C4" },
        { formatNoteName (68.8f), "A4 -20 ct" },
        { formatNoteName (-1.0f), "B-2" },
        { formatTimeWithUnits (0.0f, 0.0f), "0 s" },
        { formatTimeWithUnits (0.00025f, 0.001f), "250 µs" },
        { formatTimeWithUnits (-0.5f, 0.001f), "-500 ms" },
        { formatTimeWithUnits (60.0f, 0.001f), "1 min" },
        { formatTimeWithUnits (3690.5f, 0.001f), "1 h 1 min 30.5 s" },
        { formatTimeWithUnits (2.0e10f, 0.0f), "+∞" },
        { formatDuration (125.25f, true), "2:05.250" },
        { formatDuration (3720.0f, false), "1:02:00" },
    };

    for (const auto& [written, expected] : cases)
        EXPECT_EQ (written.toStdString(), expected);
}

TEST (Parsing, ReadsWhatUsersTypeAndRefusesTheRest)
{
    EXPECT_FLOAT_EQ (parseTime ("1 min 30 s"), 90.0f);
    EXPECT_FLOAT_EQ (parseTime ("250ms"), 0.25f);
    EXPECT_FLOAT_EQ (parseTime ("1,5"), 1.5f);
    EXPECT_FLOAT_EQ (parseFrequency ("1.2k"), 1200.0f);
    // B2 is note 47, and the flat takes it to 46.
    EXPECT_FLOAT_EQ (parseNoteName ("bb2"), 46.0f);
    // C#-1 is note 1, and 50 cents add half a semitone.
    EXPECT_FLOAT_EQ (parseNoteName ("C#-1 +50 ct"), 1.5f);
    // Minus infinity is read as -120 dB, the level that is also written as minus infinity.
    EXPECT_FLOAT_EQ (parseDecibels (utf8 ("-∞ dB")), -120.0f);

    for (const auto parse : { parseNumber, parseDecibels, parseFrequency, parseNoteName, parseTime })
        for (const auto* text : { "", "loud", "nan", "1e999", "a lot" })
            EXPECT_TRUE (std::isnan (parse (text))) << text;
}
} // namespace kiv
