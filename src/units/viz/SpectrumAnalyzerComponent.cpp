/*
 * Shows the spectra either as curves over a level axis or as a spectrogram over a time axis, with
 * one frequency axis for both. Parameter changes arrive through two listeners: ranges end in
 * showRanges, which hands them to the axes and both views, and the toggle ends in showMode. The
 * spectrogram keeps its own pair of levels, which followLevels derives from the stored ones.
 * Layout ends by updating the time axis and the areas where the spectrogram is dimmed behind text
 * and controls.
 */
#include "units/viz/SpectrumAnalyzerComponent.h"

#include "core/dsp/Notes.h"
#include "core/text/Formatting.h"
#include "units/viz/FitInto.h"
#include "widgets/graduations/GraduationLayout.h"

namespace kiv::viz
{
namespace
{
constexpr float fewestDraggedSemitones = 1.0f;
constexpr float gridOpacity = 0.5f;
constexpr int concertPitchNote = 69;

GraduationComponent::Settings makeFrequencyAxis()
{
    auto settings =
        ZoomablePane::makeGrid ({ 2, 6, 12 }, [] (float note) { return formatFrequency (noteToHertz (note), 0.0f); });
    // The grid counts from note 69, the A at 440 Hz, so that its steps of 12 semitones fall on the
    // As.
    settings.stepOffset = concertPitchNote;
    settings.tickThickness = 0.125f;
    return settings;
}

GraduationComponent::Settings makeLevelAxis()
{
    auto settings =
        ZoomablePane::makeGrid ({ 2, 6, 12 }, [] (float decibels) { return formatDecibels (decibels, true); });
    settings.horizontal = false;
    settings.reversed = true;
    settings.text.atTickStart = true;
    return settings;
}

GraduationComponent::Settings makeTimeAxis()
{
    auto settings =
        ZoomablePane::makeGrid ({ 5, 10, 50 }, [] (float seconds) { return formatTimeWithUnits (seconds, 0.0f); });
    settings.horizontal = false;
    settings.minimumSpacing = 100.0f;
    settings.text.maximumRank = 3;
    settings.text.marginX = 2.0f;
    return settings;
}
} // namespace

SpectrumAnalyzerComponent::SpectrumAnalyzerComponent (Document& unitDocument, SpectrumAnalyzerProcessor& spectra,
                                                      const ChannelInfos& infos)
    : ZoomablePane (unitDocument, "spectrum",
                    { ids::spectrumFRange, ids::spectrumFOffset, fewestDraggedSemitones, false }),
      analyzer (spectra),
      curves (analyzer, infos),
      spectrogram (analyzer, infos),
      graduations (makeFrequencyAxis(), makeLevelAxis(), makeTimeAxis(), 0.0f),
      channelSelector (document.getPropertyAsValue (ids::fftEnabled), analyzer.getNumChannels(), infos,
                       &document.getUndoManager()),
      rangeListener (document, makeRangeCallbacks()),
      modeListener (document, makeCallbacks ({ ids::spectrogramToggle }, [this] { showMode(); }))
{
    // The sum is only a line.
    for (int channel = 0; channel < analyzer.getNumChannels(); ++channel)
        curves.addCurve ({ .channel = channel,
                           .colour = infos.getChannelColour (channel),
                           .fillOpacity = channel > 0 ? 0.5f : 0.0f });

    // Set once, since the frequency axis serves both modes. The opacity of the other two axes
    // changes in showMode.
    graduations.xAxis.setAlpha (gridOpacity);
    addAndMakeVisible (graduations);
    addSurface (spectrogram);
    // Goes in hidden; showMode decides whether the curves or the spectrogram can be seen. The
    // read-out is added after them.
    addChildComponent (curves);
    addSurface (hud);

    for (auto* control : std::initializer_list<Component*> { &sizeBox, &channelSelector, &levelSlider,
                                                             &spectrogramButton, &smoothSlider, &releaseSlider })
        addControl (*control);

    levelSlider.setTooltip ("Amplitude range");
    channelSelector.addListener (this);
    analyzer.addChangeListener (this);
}

// Undoes the registration made in the constructor, so that no later change message reaches a
// destroyed component.
SpectrumAnalyzerComponent::~SpectrumAnalyzerComponent() { analyzer.removeChangeListener (this); }

void SpectrumAnalyzerComponent::resized()
{
    constexpr auto boxRowHeight = 30, sliderWidth = 110, sliderHeight = 15;

    for (auto* layer : std::initializer_list<Component*> { &graduations, &spectrogram, &curves, &hud })
        layer->setBounds (getLocalBounds());

    auto area = layOutFrame();
    const auto box = fitInto (area, 80, 25, juce::Justification::topRight);
    sizeBox.setBounds (box);

    const auto button = fitInto (area.withRight (box.getX() - controlGap), 25, 25, juce::Justification::topRight);
    spectrogramButton.setBounds (button);

    // Takes the full 30 pixels off the area even though the buttons may be lower, so that the
    // sliders below start clear of the box and the button.
    auto topRow =
        area.removeFromTop (boxRowHeight).withRight (button.getX() - controlGap).withHeight (channelButtonSize);
    channelSelector.setBounds (topRow.removeFromLeft (channelSelector.getNumChannels() * channelButtonSize));

    // Any narrower, and their labels would leave them no room.
    const auto width = area.getWidth() >= 2 * labelWidth ? sliderWidth : 0;
    // Each slider's row is taken off even when its width is 0, so the space left for the level
    // slider does not depend on whether the two are shown.
    smoothSlider.setBounds (area.removeFromTop (sliderHeight).removeFromRight (width));
    releaseSlider.setBounds (area.removeFromTop (sliderHeight).removeFromRight (width));
    levelSlider.setBounds (fitInto (area, 15, 120, juce::Justification::bottomRight));

    const auto occupied = getOccupiedAreas (
        { &channelSelector, &spectrogramButton, &sizeBox, &smoothSlider, &releaseSlider, &levelSlider });
    // The level and time axes run along the same side, so both have to keep their numbers clear of
    // the same controls.
    graduations.yAxis.setCoveredAreas (occupied);
    graduations.thirdAxis->setCoveredAreas (occupied);
    // Has to come last: it reads the spectrogram, the covered areas and the controls' bounds as
    // they were just set.
    showTimeSpan();
}

void SpectrumAnalyzerComponent::wheelTurned (const juce::MouseWheelDetails& wheel)
{
    constexpr auto speed = 0.25f;

    // The two levels move by the same amount in opposite directions: a deltaY of 0.4 raises the
    // lower one by 0.1 and lowers the upper one by 0.1, and a negative deltaY widens the range
    // again.
    const auto narrowing = (wheel.isReversed ? -speed : speed) * wheel.deltaY;
    nudge (ids::spectrumMin, narrowing);
    nudge (ids::spectrumMax, -narrowing);

    const auto& offset = document.getParameter (ids::spectrumFOffset);
    const auto& range = document.getParameter (ids::spectrumFRange);
    // Works on values from 0 to 1 and scales the step by the range, so a zoomed-in view pans more
    // finely. From an offset of 0.5 with a range of 0.5, a deltaX of 0.4 leads to 0.45. The clamp
    // keeps the result valid for convertFrom0to1.
    const auto pannedOffset = std::clamp (offset.getValue() - speed * wheel.deltaX * range.getValue(), 0.0f, 1.0f);
    dragger.setVisibleRange (offset.convertFrom0to1 (pannedOffset), range.getRealValue());
}

void SpectrumAnalyzerComponent::channelEnabledChanged (MultipleChannelSelectorComponent&, int channel, bool enabled)
{
    // Stores the new state and compares it with the old one in a single step; if nothing changed,
    // the refreshes are spared.
    if (analyzer.getSpectrum (channel).enabled.exchange (enabled) == enabled)
        return;

    hud.refreshLayout();
    curves.refresh();
}

ParameterListener::Callbacks SpectrumAnalyzerComponent::makeRangeCallbacks()
{
    // The frequency parameters need no more than a redraw. The levels go through followLevels,
    // which must know which of them moved. The callbacks ignore the value they are given, because
    // the current ones are read from the document.
    auto callbacks = makeCallbacks ({ ids::spectrumFRange, ids::spectrumFOffset }, [this] { showRanges(); });
    callbacks[ids::spectrumMin] = [this] (float) { followLevels (ids::spectrumMin); };
    callbacks[ids::spectrumMax] = [this] (float) { followLevels (ids::spectrumMax); };
    return callbacks;
}

void SpectrumAnalyzerComponent::followLevels (const juce::Identifier& moved)
{
    // A patch, a recall, an undo or a host stores both levels before either callback runs. Taken in turn, the first
    // would be measured against the other's old value, so levels that make a range are shown as they are stored. Only
    // crossed ones follow each move, so that the one moved last gives way.
    const auto minDb = getValue (ids::spectrumMin), maxDb = getValue (ids::spectrumMax);

    // Levels that are in order but closer than the narrowest span count as crossed too.
    if (maxDb - minDb >= SpectrumRanges::narrowestSpanDb)
    {
        // Set directly and as a pair, so when both callbacks run after one change, the second
        // repeats the result of the first.
        spectrogramLevels.minDb = minDb;
        spectrogramLevels.maxDb = maxDb;
    }
    else if (moved == ids::spectrumMin)
        spectrogramLevels.setMinDbBelowMax (minDb);
    else
        spectrogramLevels.setMaxDbAboveMin (maxDb);

    showRanges();
}

void SpectrumAnalyzerComponent::showRanges()
{
    const auto notes = showVisibleRange();
    // The curves and the level axis take the levels as stored, even crossed ones; the spectrogram
    // gets the pair that followLevels settled. The notes are the same for all, which keeps both
    // views aligned with the frequency axis.
    const SpectrumRanges ranges { getValue (ids::spectrumMin), getValue (ids::spectrumMax), notes.getStart(),
                                  notes.getLength() };

    graduations.xAxis.setRange (notes);
    graduations.yAxis.setStartAndEnd (ranges.minDb, ranges.maxDb);
    curves.setRanges (ranges);
    spectrogram.setRanges ({ spectrogramLevels.minDb, spectrogramLevels.maxDb, notes.getStart(), notes.getLength() });
}

void SpectrumAnalyzerComponent::showMode()
{
    const auto isSpectrogram = getValue (ids::spectrogramToggle) > 0.0f;

    spectrogram.setVisible (isSpectrogram);
    curves.setVisible (! isSpectrogram);
    // The read-out belongs to the curves and goes with them.
    hud.setVisible (! isSpectrogram);
    // The two vertical axes swap by opacity: decibels show with the curves, seconds with the
    // spectrogram.
    graduations.yAxis.setAlpha (isSpectrogram ? 0.0f : gridOpacity);
    graduations.thirdAxis->setAlpha (isSpectrogram ? gridOpacity : 0.0f);
}

void SpectrumAnalyzerComponent::showTimeSpan()
{
    // Time counts back from 0: if 8 seconds are shown, the axis runs from -8 to 0. The dimming
    // follows, since a new range moves the numbers.
    graduations.thirdAxis->setRange ({ -spectrogram.getShownSeconds(), 0.0f });
    dimSpectrogramAtText();
}

void SpectrumAnalyzerComponent::dimSpectrogramAtText()
{
    auto areas = getOccupiedAreas ({});

    // The layout is worked out afresh from the axis, so its range and covered areas must already
    // be set. Only the left edge of each number counts: the area reaches from there to the right
    // edge, over the full height.
    for (const auto& number : GraduationLayout (*graduations.thirdAxis).numbers)
        areas.add (getLocalBounds().withLeft (static_cast<int> (number.box.getX())));

    // One area covers the controls in this corner, up to the top and right edges. Before the first
    // layout the bounds are empty and nothing is added. When the sliders have no width, the union
    // is the button alone, and the area ends just below it.
    if (const auto controls = spectrogramButton.getBounds().getUnion (releaseSlider.getBounds()); ! controls.isEmpty())
        areas.add (controls.expanded (controlGap).withTop (0).withRight (getWidth()));

    spectrogram.setDimmedAreas (areas);
}
} // namespace kiv::viz
