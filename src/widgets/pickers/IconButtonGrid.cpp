/*
 * Spreads icon buttons over a grid and draws them. The constructor makes the buttons and fixes the
 * row count; resized() then lets the first button shrink to the shape it wants and derives the
 * size and gaps of all from it. Each button works out its icon area, title and line thickness when
 * resized, and paints from those.
 */
#include "widgets/pickers/IconButtonGrid.h"

#include "widgets/look/Fonts.h"
#include "widgets/look/LookAndFeel.h"

namespace kiv::common
{
namespace
{
// The square of an icon's canvas that holds its motif.
constexpr float motifOrigin = 100.0f, motifSide = 400.0f;

// Narrow buttons go without a title: 39 pixels give none, 40 give 14 and 60 give 19.
int getTitleHeight (int buttonWidth)
{
    if (buttonWidth < 40)
        return 0;

    return buttonWidth < 60 ? 14 : 19;
}

// Goes through nested drawables too. Paths without a stroke are left alone, so that filled shapes
// gain no outline.
void setStrokeThickness (juce::Component& drawable, float thickness)
{
    if (auto* path = dynamic_cast<juce::DrawablePath*> (&drawable);
        path != nullptr && path->getStrokeType().getStrokeThickness() > 0.0f)
        path->setStrokeThickness (thickness);

    for (auto* child : drawable.getChildren())
        setStrokeThickness (*child, thickness);
}

/** The gap that spreads what the cells leave free between them. */
int getGap (int freePerCell, int cells) { return cells > 1 ? freePerCell * cells / (cells - 1) : 0; }
} // namespace

IconButtonGrid::Button::Button (const ButtonInfo& info)
    : juce::Button (info.name), title (info.name), icon (info.createIcon())
{
    setTooltip (info.tooltip);
    onClick = info.onClick;

    // The title covers part of the button, which must still get the clicks there.
    title.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (title);
}

void IconButtonGrid::Button::resized()
{
    const auto titleHeight = getTitleHeight (getWidth());
    const auto side = std::clamp (getHeight() - titleHeight, 0, getWidth());

    // Settles in a few passes, as the side never exceeds the width: 65 by 70 becomes 51 by 70,
    // whose lower title then gives 51 by 65.
    if (getLocalBounds() != juce::Rectangle (side, side + titleHeight))
    {
        // Calls this function again.
        setSize (side, side + titleHeight);
        // The nested call has already laid out the final size.
        return;
    }

    iconArea = { side, side };
    title.setBounds (0, side, side, titleHeight);

    // Lines grow more slowly than the icon: visible when it is small, fine when it is large.
    if (const auto pixels = static_cast<float> (side); side > 0)
        setStrokeThickness (*icon, 0.15f * std::sqrt (pixels) * motifSide / pixels);
}

void IconButtonGrid::Button::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    if (iconArea.isEmpty())
        return;

    const auto area = iconArea.toFloat();
    // Maps the motif's square onto the icon area: at 80 pixels the scale is 0.2, so 300 on the
    // canvas lands at 40.
    icon->draw (g, 1.0f,
                juce::AffineTransform::translation (-motifOrigin, -motifOrigin).scaled (area.getWidth() / motifSide));

    if (! isHighlighted)
        return;

    g.setColour (juce::Colours::black.withAlpha (0.2f));
    g.fillRoundedRectangle (area, 5.0f);
    g.setColour (getLookAndFeel().findColour (juce::TextButton::textColourOnId));
    g.setFont (makeFont (Lato::regular, 2.5f * std::sqrt (area.getWidth())));
    g.drawText ("+", area, juce::Justification::centred, true);
}

// Rounds up, so 7 buttons in 3 columns take 3 rows. The column count must not be zero, and
// settings must stay declared before rows, which is computed from it.
IconButtonGrid::IconButtonGrid (const std::vector<ButtonInfo>& infos, Settings gridSettings)
    : settings (gridSettings), rows ((static_cast<int> (infos.size()) + settings.columns - 1) / settings.columns)
{
    for (const auto& info : infos)
        addAndMakeVisible (buttons.add (std::make_unique<Button> (info)));

    setLookAndFeel (&LookAndFeel::getSelectorInstance());
}

IconButtonGrid::~IconButtonGrid() { setLookAndFeel (nullptr); }

void IconButtonGrid::resized()
{
    // Without buttons there is no sample, and the division below would be by zero.
    if (rows == 0)
        return;

    const auto cellWidth = getWidth() / settings.columns;
    const auto cellHeight = getHeight() / rows;

    // The first button shows what size they all take in a cell.
    auto& sample = *buttons.getFirst();
    sample.setSize (cellWidth - settings.spacing, cellHeight - (rows > 1 ? settings.spacing : 0));
    // The sample has shrunk itself by now, so its size is the one to use, not the one requested.
    const auto buttonWidth = std::min (settings.maxButtonWidth, sample.getWidth());
    const auto buttonHeight = sample.getHeight();

    auto area = getLocalBounds();
    juce::Rectangle<int> row;

    for (auto i = 0; i < buttons.size(); ++i)
    {
        if (i % settings.columns == 0)
        {
            row = area.removeFromTop (buttonHeight);
            area.removeFromTop (getGap (cellHeight - buttonHeight, rows));
        }

        buttons[i]->setBounds (row.removeFromLeft (buttonWidth));
        // With 3 columns and 30 pixels free in each cell, the two gaps are 45 wide, which brings
        // the last button to the right edge, save for rounding.
        row.removeFromLeft (getGap (cellWidth - buttonWidth, settings.columns));
    }
}
} // namespace kiv::common
