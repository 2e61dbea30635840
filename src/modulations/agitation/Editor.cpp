/*
 * Builds the agitation editor and drops controls as it shrinks. On each resize, strips are cut
 * from the bottom upwards, and one that does not fit is cut with height 0, so its sliders get no
 * room.
 */
#include "modulations/agitation/Editor.h"

namespace kiv::agitation
{
using namespace sourceLayout;

namespace
{
// Compared with the whole editor's width, whereas labelledFrequencyWidth is compared with the row
// once its margins are gone.
constexpr int widthWithFrequency = 81;
constexpr int labelledFrequencyWidth = 91;
constexpr int heightWithButtons = 56;

juce::Rectangle<int> withMargins (juce::Rectangle<int> row)
{
    return row.withTrimmedLeft (leftMargin).withTrimmedRight (rightMargin);
}
} // namespace

Editor::Editor (Processor& processor) : document (processor.document), area (processor)
{
    // The area is added first and so lies behind the controls that overlap it.
    for (auto* child : std::initializer_list<Component*> { &area, &frequency, &amplitude, &ease, &cyclicity, &slant,
                                                           &jitter, &run, &polyadic })
        addAndMakeVisible (child);
}

void Editor::resized()
{
    auto bounds = getLocalBounds();
    layOutShapeSliders (withMargins (bounds.removeFromBottom (getHeight() >= fullHeight ? 2 * rowHeight : 0)));
    // Set before the next cuts, so the frequency row, the buttons and the amplitude slider lie
    // over the area, while the shape sliders stay below it.
    area.setBounds (bounds);

    const auto frequencyRow = withMargins (bounds.removeFromBottom (getWidth() >= widthWithFrequency ? rowHeight : 0));
    placeSlider (frequency, frequencyRow, frequencyRow.getWidth() >= labelledFrequencyWidth);

    stackButtons ({ &run, &polyadic }, bounds, heightWithButtons);
    amplitude.setBounds (bounds.removeFromRight (amplitudeWidth));
}

void Editor::layOutShapeSliders (juce::Rectangle<int> grid)
{
    const auto place = [] (WithLabel<Slider>& slider, juce::Rectangle<int> cell)
    { placeSlider (slider, cell, cell.getWidth() >= labelledWidth); };

    // An odd width leaves the spare pixel to the right column: 81 gives 40 and 41, so its labels
    // can appear one pixel sooner.
    auto left = grid.removeFromLeft (grid.getWidth() / 2);
    place (ease, left.removeFromTop (rowHeight));
    place (cyclicity, left);
    place (slant, grid.removeFromTop (rowHeight));
    place (jitter, grid);
}
} // namespace kiv::agitation
