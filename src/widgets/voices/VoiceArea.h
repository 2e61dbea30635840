#pragma once

#include "core/document/ParameterListener.h"
#include "widgets/cursors/CursorsGraduations.h"
#include "widgets/layout/Opaque.h"
#include "widgets/voices/ControlLayer.h"
#include "widgets/voices/YAxisSelector.h"

namespace kiv
{
/** The main surface of a unit with many voices. From back to front: the graduations, the unit's displays, a cursor
    field, and the unit's controls. A second field may offer another parameter on the vertical axis.

    A unit derives from it, adds its displays and controls, and ends its constructor with refresh().
    Message thread only.
*/
struct VoiceArea : Opaque<juce::Component>, private juce::ChangeListener
{
    /** What travels along the horizontal axis with the pointer. */
    enum class XIndicator
    {
        none,
        axisText,
        parameterText
    };

    struct SecondField
    {
        juce::OwnedArray<Cursor> cursors;
        GraduationComponent::Settings yAxis;
        YAxisSelector::Settings selector;
    };

    struct Settings
    {
        juce::OwnedArray<Cursor> cursors;
        GraduationComponent::Settings xAxis, yAxis;
        XIndicator xIndicator = XIndicator::parameterText;
        std::optional<SecondField> secondField {};

        /** The colours follow the unit's spread, plus each voice's own if they have one. */
        juce::Identifier spread;
        std::span<const juce::Identifier> voiceSpreads {};

        SatellitePlacement satellitePlacement {};

        /** In a lower container the field carries no controls. */
        int containerHeightForControls = 226;
    };

    VoiceArea (Document&, const ChannelInfos&, Settings);
    ~VoiceArea() override;

    Cursors& getShownField() noexcept { return showsSecondField() ? *secondField : firstField; }
    bool showsSecondField() const noexcept { return yAxisSelector != nullptr && yAxisSelector->isSecondChosen(); }

    /** What the thumbs can reach. */
    juce::Rectangle<int> getValueArea() { return getShownField().getValueArea(); }

    // They start with the ranges of the first voice's parameters. The last needs a second field.
    GraduationComponent& getXAxis() noexcept { return graduations.graduations.xAxis; }
    GraduationComponent& getYAxis() noexcept { return graduations.graduations.yAxis; }
    GraduationComponent& getSecondYAxis() noexcept { return *graduations.graduations.thirdAxis; }

    void resized() final;

protected:
    /** Puts it under the cursors and over earlier displays. It covers the value area and the cursors' margins. */
    void addDisplay (juce::Component&, bool visible = true);

    /** Keeps it on the field that is shown. */
    void addControl (juce::Component&);

    /** Runs shownFieldChanged, and voiceColourChanged for the voices that are on. */
    void refresh();

    /** Places the controls, and the selector if there is one. Called only while there is room for them. */
    virtual void layOutControls() = 0;

    /** The displays have their new bounds. */
    virtual void valueAreaChanged() {}

    virtual void shownFieldChanged() {}

    /** Voices are coloured by their rank among those that are on. One that is off keeps its colour. */
    virtual void voiceColourChanged (size_t /*voice*/, juce::Colour) {}

    /** The height of a control, and its distance from the field's edges. */
    static constexpr int controlSize = 25, controlMargin = 10;

    Document& document;
    Cursors firstField;

    // Null unless a second field was asked for.
    const std::unique_ptr<Cursors> secondField;
    const std::unique_ptr<YAxisSelector> yAxisSelector;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { updateColours(); }

    std::vector<Cursors*> getFields();
    void showChosenField();
    void hideCoveredNumbers();
    void updateColours();

    const juce::Identifier spread;
    const std::span<const juce::Identifier> voiceSpreads;
    const int containerHeightForControls;

    CursorsGraduations graduations;
    std::vector<juce::Component*> displays;
    ControlLayer controls;
    std::optional<AsyncParameterListener> spreadListener;
};

/** Plain cursors named "<noun> 1", "<noun> 2" and so on. Each list has one identifier for each voice. */
juce::OwnedArray<Cursor> makeVoiceCursors (Document&, const juce::String& noun, std::span<const juce::Identifier> x,
                                           std::span<const juce::Identifier> y, std::span<const juce::Identifier> size,
                                           std::span<const juce::Identifier> active);
} // namespace kiv
