/*
 * Draws the dashed lines between two displays by asking both for the region in pixels at the time
 * of painting. The listeners only trigger a repaint, or hide the lines while recording is on.
 */
#include "units/play/Joiner.h"

#include "units/play/Drawing.h"
#include "units/play/SampleOverviewContent.h"

namespace kiv::play
{
Joiner::Joiner (Document& document, const SampleOverview& above, const CursorArea& below)
    : overview (above),
      cursorArea (below),
      visibleRange (document, [this] { repaint(); }),
      regionListener (
          document, makeCallbacks ({ ids::regionPosition, ids::regionDuration, ids::declick }, [this] { repaint(); })),
      recordListener (document, { { ids::record, [this] (float record) { setVisible (record <= 0.0f); } } })
{
    setBufferedToImage (true);
}

void Joiner::paint (juce::Graphics& g)
{
    const auto* content = overview.getSampleContent();
    const auto* visualization = cursorArea.getVisualization();

    // Either display may have nothing to show yet, and then there is no edge to connect.
    if (content == nullptr || visualization == nullptr || cursorArea.getBounds().isEmpty())
        return;

    const auto top = content->getRegionInPixels(), bottom = visualization->getRegionInPixels();

    g.setColour (getLookAndFeel().findColour (juce::Slider::trackColourId));
    paintLine (g, top.getStart(), bottom.getStart());
    paintLine (g, top.getEnd(), bottom.getEnd());
}

void Joiner::paintLine (juce::Graphics& g, float topX, float bottomX) const
{
    const auto area = getLocalBounds().toFloat().reduced (0.0f, 1.0f);

    // Zoomed in, the top may be millions of dashes away.
    const auto shownX = std::clamp (topX, 0.0f, area.getRight());
    // Cutting the line at the side must keep its slope. With topX = 1000, bottomX = 100 and a
    // right edge of 400, the share is 300 / 900, so the line stops a third of the way up. An
    // upright line would divide by 0 and takes the full height.
    const auto shownShare = juce::exactlyEqual (topX, bottomX) ? 1.0f : (shownX - bottomX) / (topX - bottomX);
    const juce::Line line (shownX, area.getBottom() - shownShare * area.getHeight(), bottomX, area.getBottom());

    const std::array dashes { dashLength, dashLength };
    g.drawDashedLine (line, dashes.data(), static_cast<int> (dashes.size()), edgeThickness);
}
} // namespace kiv::play
