/*
 * Draws the sample round the played region in layers, with dashed lines at the region's edges and
 * a square for each active voice. When one of three parameters changes, updateWindow derives
 * region and view in seconds and hands the view to the waveform and the time axis. The edges and
 * the voices are placed by timeToX, which reads the same view, so the picture agrees only while
 * the layers share the same bounds.
 */
#include "units/play/Visualization.h"

#include "units/play/Drawing.h"
#include "units/play/Region.h"
#include "widgets/voices/Axes.h"

namespace kiv::play
{
namespace
{
constexpr float voiceSize = 4.0f;

/** The reach of the start parameters: half a region more on either side. */
constexpr double regionsInView = 2.0;
} // namespace

Visualization::Voices::Voices (const Visualization& visualization, Processor& processor, const Cursors& field)
    : PlayheadMarks (processor.player),
      owner (visualization),
      cursors (field),
      pitchRange (processor.document.getParameter (ids::pitch[0]).getNormalisableRange())
{
}

void Visualization::Voices::addMarks (std::vector<Mark>& added, int index, const Playhead& playhead) const
{
    const auto state = playhead.getState();
    const auto y = (1.0f - axes::getPosition (pitchRange, state.pitch)) * static_cast<float> (getHeight());

    for (const auto& voice : state.voices)
    {
        const auto x = owner.timeToX (toSamples (voice.lastPosition) / owner.source->settings.sampleRate);

        if (voice.active)
            added.push_back ({ Mark::Shape::rectangle, juce::Rectangle (voiceSize, voiceSize).withCentre ({ x, y }),
                               cursors[index]->getSettings().colour });
    }
}

// The pointer moves into source first, so duration and waveform read the member, as the parameter
// is empty by then. The listener is declared last and so destroyed first, before the layers that
// its callback uses.
Visualization::Visualization (Processor& processor, std::shared_ptr<Source> shownSource, Cursors& cursors)
    : document (processor.document),
      source (std::move (shownSource)),
      duration (source->getDurationSeconds()),
      timeGraduation (makeTimeAxis()),
      timeIndicator (timeGraduation, &cursors),
      waveform (*source->scopes, source->channelInfos, { .edgeThickness = 0.5f }),
      voices (*this, processor, cursors),
      parameterListener (document, makeCallbacks ({ ids::declick, ids::regionPosition, ids::regionDuration },
                                                  [this] { updateWindow(); }))
{
    setInterceptsMouseClicks (false, false);
    timeGraduation.setBufferedToImage (true);

    addAndMakeVisible (waveform);
    addAndMakeVisible (timeGraduation);
    addAndMakeVisible (voices);
    addChildComponent (timeIndicator);
}

void Visualization::updateWindow()
{
    const auto get = [this] (const juce::Identifier& id) -> double
    { return document.getParameter (id).getRealValue(); };

    const auto fractions = getRegionFractions (get (ids::regionPosition), get (ids::regionDuration));
    const juce::Range newRegion (fractions.getStart() * duration, fractions.getEnd() * duration);
    // In a sample of 10 s, a region from 2 to 3 s gives a view from 1.5 to 3.5 s. The view may
    // reach outside the sample: a region from 0 to 1 s gives -0.5 to 1.5 s. The declick time is
    // the least width, for regions shorter than half of it.
    const auto viewLength = std::max (get (ids::declick), regionsInView * newRegion.getLength());
    const auto newView = newRegion.expanded ((viewLength - newRegion.getLength()) / 2.0);

    if (newRegion == region && newView == view)
        return;

    region = newRegion;
    view = newView;

    waveform.setDuration (static_cast<float> (view.getLength()));
    // Counted back from the end of the sample: a view that ends at 3.5 s of 10 s gives 6.5, and
    // one that reaches past the end gives a negative offset.
    waveform.setOffset (static_cast<float> (duration - view.getEnd()));
    timeGraduation.setStartAndEnd (static_cast<float> (view.getStart()), static_cast<float> (view.getEnd()));
    voices.update();
    repaint();
}

// Times outside the view land outside the component. With a width of 400 and a view from 1.5 to
// 3.5 s, 2 s lies at 100. An empty view would divide by zero.
float Visualization::timeToX (double seconds) const
{
    return view.isEmpty() ? 0.0f : static_cast<float> (getWidth() * (seconds - view.getStart()) / view.getLength());
}

juce::Range<float> Visualization::getRegionInPixels() const
{
    return { timeToX (region.getStart()), timeToX (region.getEnd()) };
}

void Visualization::paint (juce::Graphics& g)
{
    if (view.isEmpty())
        return;

    g.setColour (getLookAndFeel().findColour (juce::Slider::trackColourId));

    for (const auto seconds : { region.getStart(), region.getEnd() })
    {
        const juce::Rectangle line (timeToX (seconds) - edgeThickness / 2.0f, 0.0f, edgeThickness,
                                    static_cast<float> (getHeight()));

        if (! g.clipRegionIntersects (line.getSmallestIntegerContainer()))
            continue;

        // One list, since a dashed line would be a path for each dash.
        juce::RectangleList<float> dashes;

        // Dashes and gaps are equally long, so the dashes never overlap and need no merging.
        for (auto y = 0.0f; y < line.getBottom(); y += 2.0f * dashLength)
            dashes.addWithoutMerging (line.withY (y).withHeight (dashLength));

        g.fillRectList (dashes);
    }
}

void Visualization::resized()
{
    for (auto* layer : std::initializer_list<Component*> { &waveform, &timeGraduation, &voices })
        layer->setBounds (getLocalBounds());
}
} // namespace kiv::play
