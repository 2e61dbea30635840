/*
 * Arranges the envelope's controls around a preview and lets the space bar act as the trigger.
 * resized() cuts strips off the bounds in turn and hands the lower ones to layOutBottomBand() and
 * layOutIconRow(); below fullHeight both get strips of no height, and the time slider takes a row
 * of its own.
 */
#include "modulations/peak/Editor.h"

namespace kiv::peak
{
using namespace sourceLayout;

namespace
{
constexpr int iconRowHeight = 16;
constexpr int widthWithIcons = 153;
constexpr int heightWithButtons = 81;

/** An envelope that stays at its top from one place to another. */
std::unique_ptr<juce::Drawable> makeEnvelopeIcon (float topStart, float topEnd)
{
    // y grows downwards, so 0 is the top. 0.6 and 0.6 draw a peak, 0.4 and 0.8 a plateau on the
    // same base, from 0 to 1.2.
    juce::Path line;
    line.startNewSubPath (0.0f, 1.0f);
    line.lineTo (topStart, 0.0f);

    if (topEnd > topStart)
        line.lineTo (topEnd, 0.0f);

    line.lineTo (1.2f, 1.0f);

    juce::Path outline;
    juce::PathStrokeType (0.19f).createStrokedPath (outline, line);
    return makeDrawable (outline);
}
} // namespace

Editor::Editor (Processor& processor)
    : document (processor.document),
      area (processor),
      hold (document, ids::hold, Button::Settings::framed (5), makeEnvelopeIcon (0.6f, 0.6f),
            makeEnvelopeIcon (0.4f, 0.8f)),
      spaceBar (*this, juce::KeyPress::spaceKey,
                [this] (bool isHeld) { trigger.setToggleState (isHeld, juce::sendNotification); })
{
    for (auto* child : std::initializer_list<Component*> { &area, &slant, &time, &trigger, &amplitude, &delay, &repeats,
                                                           &ease, &hold, &chance, &infRepeat, &polyadic })
        addAndMakeVisible (child);

    setWantsKeyboardFocus (true);
    addKeyListener (this);
}

// Undoes the registration made in the constructor.
Editor::~Editor() { removeKeyListener (this); }

void Editor::resized()
{
    const auto isFull = getHeight() >= fullHeight;
    auto bounds = getLocalBounds();

    layOutBottomBand (bounds.removeFromBottom (isFull ? 2 * rowHeight : 0));

    // Must follow layOutBottomBand(), which has just given the slider an empty place.
    if (! isFull)
        time.setBounds (bounds.removeFromBottom (rowHeight));

    bounds.removeFromBottom (2);
    // Set before the icon row and buttons are cut off, so the area reaches behind them.
    area.setBounds (bounds);

    layOutIconRow (bounds.removeFromBottom (isFull ? iconRowHeight : 0));
    stackButtons ({ &infRepeat, &hold, &polyadic }, bounds, heightWithButtons);
    amplitude.setBounds (bounds.removeFromRight (amplitudeWidth));
}

void Editor::layOutBottomBand (juce::Rectangle<int> band)
{
    band = band.withTrimmedLeft (leftMargin).withTrimmedRight (rightMargin);
    trigger.setBounds (band.removeFromLeft (band.getHeight()).withTrimmedTop (3).withTrimmedBottom (4));
    band.removeFromLeft (leftMargin);
    time.setBounds (band.removeFromTop (rowHeight));

    const auto slantCell = band.removeFromLeft (band.getWidth() / 2);
    // The band has lost its left half here, so the width tested is that of one slider.
    const auto showLabels = band.getWidth() >= labelledWidth;
    placeSlider (slant, slantCell, showLabels);
    placeSlider (ease, band, showLabels);
}

void Editor::layOutIconRow (juce::Rectangle<int> row)
{
    row = row.withTrimmedLeft (leftMargin + 1).withTrimmedRight (rightMargin);
    // Taken once, as the row shrinks with each cut: 160 pixels give three cells of 53.
    const auto width = row.getWidth();

    for (auto* slider : { &delay, &repeats, &chance })
    {
        slider->icon.setVisible (width >= widthWithIcons);
        slider->setBounds (row.removeFromLeft (width / 3));
        // setBounds() calls resized() only when the size changes, and a shown or hidden icon also
        // needs a new layout.
        slider->resized();
    }
}
} // namespace kiv::peak
