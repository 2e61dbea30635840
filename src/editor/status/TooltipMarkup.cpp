#include "editor/status/TooltipMarkup.h"

namespace kiv::common
{
namespace
{
bool isVisible (juce::juce_wchar character)
{
    return character != 0 && ! juce::CharacterFunctions::isWhitespace (character);
}

TooltipRun openStyle (const TooltipRun& before, juce::juce_wchar marker)
{
    if (marker == '|')
        return { .face = before.face, .isHint = true };

    return { .face = marker == '*' ? Lato::bold : Lato::italic, .isHint = before.isHint };
}
} // namespace

std::vector<TooltipRun> parseTooltipMarkup (const juce::String& tooltip)
{
    std::vector<TooltipRun> runs (1);
    juce::juce_wchar previous = 0;
    auto isVerbatim = false;

    for (auto rest = tooltip.getCharPointer(); ! rest.isEmpty();)
    {
        const auto character = rest.getAndAdvance();
        const auto isMarker = ! isVerbatim && (character == '*' || character == '_' || character == '|');

        if (character == '`')
        {
            if (std::exchange (isVerbatim, ! isVerbatim))
                runs.emplace_back();
        }
        else if (isMarker && isVisible (*rest))
            runs.push_back (openStyle (runs.back(), character));
        else if (isMarker && isVisible (previous))
            runs.emplace_back();
        else
            runs.back().text += character;

        previous = character;
    }

    std::erase_if (runs, [] (const TooltipRun& run) { return run.text.isEmpty(); });
    return runs;
}
} // namespace kiv::common
