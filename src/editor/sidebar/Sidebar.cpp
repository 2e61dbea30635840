#include "editor/sidebar/Sidebar.h"

#include "widgets/Icons.h"
#include "widgets/look/LookAndFeel.h"

namespace kiv::common
{
namespace
{
constexpr int leftMargin = 16, stageHeight = 66, recordPaneHeight = 105;
constexpr int labelHeight = 30, sliderWidth = 24, buttonSide = 25;

/** A level that rises and is then held. */
Button::Image makeLimiterIcon()
{
    juce::Path curve, outline;
    curve.startNewSubPath (0.0f, 1.0f);
    curve.lineTo (0.4f, 0.0f);
    curve.lineTo (1.2f, 0.0f);
    juce::PathStrokeType (0.15f).createStrokedPath (outline, curve);
    return makeDrawable (outline);
}

/** While the limiter is off its button shows only its frame, so that the icon alone tells that it limits. */
Button::Image makeBlankImage() { return makeDrawable ({}); }

void fillPanel (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, bool isRoundAtTop)
{
    constexpr auto corner = 13.0f;

    juce::Path panel;
    panel.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), corner, corner,
                               isRoundAtTop, false, true, false);
    g.setColour (colour);
    g.fillPath (panel);
}

// A slot lower than the button leaves it at full size, centred on the slot, so that it stays easy to hit.
void placeButtonAtBottom (Button& button, juce::Rectangle<int>& area)
{
    button.setBounds (area.removeFromBottom (buttonSide).withSizeKeepingCentre (buttonSide, buttonSide));
}
} // namespace

Sidebar::Sidebar (MainProcessor& processor)
    : settings (processor.settings),
      inputEditor (processor.inputStage),
      outputEditor (processor.outputStage),
      limiterButton (processor.outputStage.getDocument(), stageIds::limiter, Button::Settings::standard (8),
                     makeBlankImage(), makeLimiterIcon()),
      recordEditor (processor.recorder),
      morphTime (Side::bottom, labelHeight, Slider::Settings::vertical(), processor.document, mainIds::morphTime),
      randomAmount (Slider::Settings::vertical(), processor.document, mainIds::randomAmount),
      randomizeButton (processor.document.getParameter (mainIds::randomize),
                       Button::Settings::standard (6).asMomentary(), icons::dice())
{
    for (auto* child : std::initializer_list<Component*> { &inputEditor, &outputEditor, &morphTime, &randomAmount,
                                                           &randomizeButton, &recordEditor, &limiterButton })
        addAndMakeVisible (child);

    morphTime.fixedThickness = sliderWidth;
    limiterButton.addListener (this);
    setLookAndFeel (&LookAndFeel::getEditorInstance());

    for (auto* stage : { &inputEditor, &outputEditor })
    {
        stage->addComponentListener (this);
        stage->setSize (0, stageHeight);
    }
}

Sidebar::~Sidebar() { setLookAndFeel (nullptr); }

juce::Rectangle<int> Sidebar::getColumn() const { return getLocalBounds().withTrimmedLeft (leftMargin); }

void Sidebar::paint (juce::Graphics& g)
{
    constexpr auto background = juce::ResizableWindow::backgroundColourId;
    fillPanel (g, getColumn().toFloat(), findColour (background), true);
    fillPanel (g, recordEditor.getBounds().toFloat(), recordEditor.findColour (background), false);
}

void Sidebar::resized()
{
    constexpr auto narrowestStage = 32, padding = 12;
    const auto stageWidth = std::max ({ narrowestStage, inputEditor.getWidth(), outputEditor.getWidth() });
    setSize (leftMargin + stageWidth + padding, getHeight());

    auto area = getColumn();
    recordEditor.setBounds (area.removeFromBottom (recordPaneHeight));
    area.reduce (0, padding);
    layOutStages (area);
    layOutControls (area);
}

void Sidebar::layOutStages (juce::Rectangle<int>& area)
{
    const auto band = area.withTrimmedLeft (3).withTrimmedRight (12);
    const auto centre = [&] (const Component& stage) { return band.getX() + (band.getWidth() - stage.getWidth()) / 2; };

    inputEditor.setTopLeftPosition (centre (inputEditor), area.getY());
    outputEditor.setTopLeftPosition (centre (outputEditor), area.getBottom() - outputEditor.getHeight());
    area.removeFromTop (inputEditor.getHeight());
    area.removeFromBottom (outputEditor.getHeight());
}

void Sidebar::layOutControls (juce::Rectangle<int> area)
{
    area.removeFromBottom (5);
    placeButtonAtBottom (limiterButton, area);

    area.reduce (0, area.getHeight() / 10);
    const auto sliderHeight = 3 * area.getHeight() / 10;

    morphTime.setBounds (area.removeFromTop (sliderHeight + labelHeight));
    placeButtonAtBottom (randomizeButton, area);

    const auto slot = area.removeFromBottom (sliderHeight);
    randomAmount.setBounds (slot.withSizeKeepingCentre (sliderWidth, slot.getHeight()));
}

void Sidebar::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (wasResized)
        resized();
}

void Sidebar::valueSet (Button&, bool isOn, bool)
{
    settings.setValue (GainMeterAudioProcessor::limiterDefaultKey, isOn);
}
} // namespace kiv::common
