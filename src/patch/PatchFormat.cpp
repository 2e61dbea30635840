/*
 * Turns a patch's value tree into XML bytes and back. On the way in, the bytes become a string
 * that NestingCheck scans from front to back before the framework's parser may see it. A failed
 * scan and a failed parse both end as an invalid tree. What does parse is stripped of foreign
 * content throughout before it becomes a value tree.
 */
#include "patch/PatchFormat.h"

namespace kiv::common
{
namespace
{
constexpr int deepestNesting = 64;

/** The framework's parser recurses once for each level and expands entities without limit, so that a small file
    can overflow the stack. This walks the text first, and passes only what the parser will read the same way.
*/
struct NestingCheck
{
    bool passes()
    {
        // Elements 64 deep pass; the 65th open tag takes depth to 65 and fails. Each pass of the
        // loop must consume something or fail, or it would not end.
        while (! rest.empty())
            if (! skipNext() || depth > deepestNesting)
                return false;

        return true;
    }

    std::string_view rest;
    int depth = 0;

private:
    bool skipNext()
    {
        // The longer openings come before the bare "<", which would otherwise take a comment for a
        // declaration and a closing tag for an opening one.
        if (skip ("<!--"))
            return skipPast ("-->");

        if (skip ("<?"))
            return skipPast ("?>");

        if (skip ("</"))
            return --depth >= 0 && skipPast (">");

        // Anything that starts with "<!" and is not a comment fails here, so a document type with
        // its entity definitions never reaches the parser.
        if (skip ("<"))
            return ! rest.starts_with ('!') && skipOpeningTag();

        return skipCharacter();
    }

    bool skipOpeningTag()
    {
        // An element closed by "/>" leaves depth alone, since nothing can nest in it. A quoted
        // value is skipped whole, so the ">" in a="x>y" does not end the tag.
        while (! skip ("/>"))
        {
            if (skip (">"))
            {
                ++depth;
                break;
            }

            const auto isQuoted = rest.starts_with ('"') || rest.starts_with ('\'');

            if (rest.starts_with ('<') || ! (isQuoted ? skipQuoted() : skipCharacter()))
                return false;
        }

        return true;
    }

    bool skipQuoted()
    {
        const auto quote = rest.substr (0, 1);
        rest.remove_prefix (1);

        while (! skip (quote))
            if (! skipCharacter())
                return false;

        return true;
    }

    bool skipCharacter()
    {
        // "&amp;" and "&#38;" pass, while "&;" and a lone "&" fail.
        if (skip ("&"))
            return skipEntityName() && skip (";");

        if (rest.empty())
            return false;

        rest.remove_prefix (1);
        return true;
    }

    bool skipEntityName()
    {
        const auto isInName = [] (char c) { return c == '#' || juce::CharacterFunctions::isLetterOrDigit (c); };
        const auto length = static_cast<std::size_t> (std::ranges::find_if_not (rest, isInName) - rest.begin());
        rest.remove_prefix (length);
        return length > 0;
    }

    bool skip (std::string_view expected)
    {
        const auto found = rest.starts_with (expected);
        rest.remove_prefix (found ? expected.size() : 0);
        return found;
    }

    bool skipPast (std::string_view end)
    {
        // Without a match, find gives npos, which the minimum turns into the whole rest; the skip
        // then fails on empty text.
        rest.remove_prefix (std::min (rest.find (end), rest.size()));
        return skip (end);
    }
};

/** A value tree has no place for text between elements. Nor does a patch hold binary attributes, for which the
    framework would allocate whatever size they claim.
*/
void dropForeignContent (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    // Counts down because a removal shifts the attributes behind it.
    for (auto index = element.getNumAttributes(); --index >= 0;)
        if (const auto name = element.getAttributeName (index); name.startsWith ("base64:"))
            element.removeAttribute (name);

    for (auto* child : element.getChildIterator())
        dropForeignContent (*child);
}
} // namespace

juce::MemoryBlock encodePatch (const juce::ValueTree& patch)
{
    juce::XmlElement::TextFormat format;
    format.newLineChars = "\n";
    format.lineWrapLength = std::numeric_limits<int>::max();

    const auto text = patch.toXmlString (format);
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

juce::ValueTree decodePatch (const juce::MemoryBlock& bytes)
{
    const auto text = juce::String::createStringFromData (bytes.getData(), static_cast<int> (bytes.getSize()));
    const auto xml = NestingCheck { text.toRawUTF8() }.passes() ? juce::parseXML (text) : nullptr;

    if (xml == nullptr)
        return {};

    dropForeignContent (*xml);
    return juce::ValueTree::fromXml (*xml);
}

bool isSinglePatchFile (const juce::StringArray& paths)
{
    return paths.size() == 1 && paths[0].endsWithIgnoreCase (juce::String (".") + patchExtension);
}
} // namespace kiv::common
