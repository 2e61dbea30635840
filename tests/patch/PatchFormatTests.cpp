/*
 * Checks that a patch written as XML reads back equal, that harmless clutter is forgiven, and that
 * damaged or endlessly nested text yields an invalid tree.
 */
#include "patch/PatchFormat.h"

#include "core/text/Utf8.h"

#include <gtest/gtest.h>

namespace kiv::common
{
namespace
{
juce::ValueTree decode (const juce::String& text)
{
    // The length is in bytes, not characters, so text outside ASCII is passed whole.
    return decodePatch ({ text.toRawUTF8(), text.getNumBytesAsUTF8() });
}
} // namespace

TEST (PatchFormat, AnyTextSurvivesTheRoundTrip)
{
    const juce::ValueTree data ("DATA", { { "value", utf8 ("<a> & \"b\" 'c'\n\tÜ 音 🎛 --> ]]>") } });
    const juce::ValueTree patch (patchIds::root, {}, { data });
    const auto bytes = encodePatch (patch);

    EXPECT_TRUE (bytes.toString().startsWith ("<?xml"));
    EXPECT_TRUE (decodePatch (bytes).isEquivalentTo (patch));
}

TEST (PatchFormat, ReadsWhatATextEditorMayLeave)
{
    // The byte order mark, comments and stray text must leave no trace, and the quoted > must not
    // end the tag.
    const auto patch =
        decode (utf8 ("\xef\xbb\xbf<!-- <b> & -->\r\n<KIVTools a='>'>stray<units/><!-- </x> --></KIVTools >\r\n"));

    EXPECT_TRUE (patch.isEquivalentTo ({ patchIds::root, { { "a", ">" } }, { juce::ValueTree ("units") } }));
}

TEST (PatchFormat, DropsBinaryAttributesWhateverSizeTheyClaim)
{
    // JUCE writes binary as a byte count, a dot and the data; these claim -1 and 2,000,000,000
    // bytes.
    const auto patch = decode ("<KIVTools><units base64:a='-1.' b='1' base64:c='2000000000.'/></KIVTools>");

    EXPECT_TRUE (patch.getChild (0).isEquivalentTo ({ "units", { { "b", "1" } } }));
}

TEST (PatchFormat, RefusesDamageAndWhateverWouldExhaustTheParser)
{
    for (const auto* text : { "", "hello", "<KIVTools><units>", "<KIVTools a=\"1", "<>", "</a>",
                              "<!DOCTYPE a [<!ENTITY e \"&e;&e;\">]><a>&e;</a>" })
        EXPECT_FALSE (decode (text).isValid()) << text;

    // Each opens a level, and all but the first pretend to close it.
    for (const auto* level : { "<a>", "<a b='/>'>", "<a><!--</a>-->", "<a><?</a>?>", "<a <!--/>--> >", "<a>&</a>;",
                               "<a><![CDATA[</a>]]>", "<a b='&'/>;'>" })
        EXPECT_FALSE (decode (juce::String::repeatedString (level, 200'000)).isValid()) << level;
}
} // namespace kiv::common
