/*
 * Builds the field of cursors that these tests share, over a real pitch unit, and translates
 * between voices, values and places on screen. The constructor switches every voice off and
 * empties the history; a test then calls activate() and select(), and acts at spot() or thumb().
 * Both setters pump pending messages, so the components are up to date when they return. The
 * members depend on their order: makeField() uses the unit, channels, frozen state and container,
 * so the field comes last and is destroyed first.
 */
#pragma once

#include "core/parameters/ActiveParameter.h"
#include "units/pitch/Description.h"
#include "widgets/ControlsFixture.h"
#include "widgets/Icons.h"
#include "widgets/cursors/CursorPanel.h"
#include "widgets/cursors/CursorThumb.h"
#include "widgets/layout/ResponsiveDesign.h"
#include "widgets/modulation/ModulationHandle.h"

namespace kiv::test
{
/** A field of a pitch shifter's voices: delay across, gain upwards, pitch as the halo. Its value area is 500 by 300. */
struct CursorsFixture : ControlsFixture
{
    using Point = juce::Point<float>;
    using Voices = std::vector<int>;

    CursorsFixture()
    {
        for (auto* cursor : *field)
            cursor->getActiveParameter()->setValueNotifyingHost (0.0f);

        // Settled before the history is cleared, so that no change from the setup can turn up as a
        // step in a test.
        rig.settle();
        history.clearUndoHistory();
    }

    // Can be called repeatedly. Each field has its own cursors and selection but shares the
    // parameters, so a change in one shows in the others. The caller owns the result; the
    // container only displays it.
    std::unique_ptr<Cursors> makeField()
    {
        auto cursors =
            makeCursors (pitch::numShifters, "Shifter",
                         [this] (size_t voice)
                         {
                             using namespace pitch;
                             return std::make_unique<Cursor> (
                                 Cursor::Settings { .margins = { 0, 70, 0, 0 } }, unit, ids::delay[voice],
                                 ids::gain[voice], ids::pitch[voice], ids::active[voice],
                                 SatelliteButton::Description { &unit, ids::freeze[voice], &frozen, &frozenNotifier,
                                                                icons::freezeCircled, icons::resumeCircled });
                         });

        auto made = std::make_unique<Cursors> (unit, std::move (cursors), &channels);
        container->addAndMakeVisible (*made);
        // The panel's height comes on top of the 300 pixels for values, and the left margin of 70
        // leaves 500 of the 570 across.
        made->setSize (570, 300 + CursorPanel::height);
        return made;
    }

    Cursor& cursor (int voice) const { return *(*field)[voice]; }
    FloatParameter& x (int voice) const { return cursor (voice).getXParameter(); }
    FloatParameter& y (int voice) const { return cursor (voice).getYParameter(); }
    FloatParameter& size (int voice) const { return *cursor (voice).getSizeParameter(); }
    FloatParameter& freeze (int voice) const { return *cursor (voice).getSatelliteButton()->getParameter(); }

    Place spot (float xValue, float yValue) const
    {
        // Values grow upwards and pixels downwards, hence 1 - y: spot (0.3, 0.6) lies at 70 + 150
        // across and 0.4 * 300 down.
        return { *field, field->getValueArea().toFloat().getRelativePoint (xValue, 1.0f - yValue) };
    }

    Place thumb (int voice) const { return { *field, cursor (voice).getThumbCentre() }; }

    /** Switches the first voices on at these values, outside the undo history. */
    void activate (const std::vector<Point>& values)
    {
        // Takes no more values than there are voices. Voices beyond the list keep their state, so
        // a second call can add voices but never switches one off.
        for (auto voice = 0; const auto value : values)
        {
            x (voice).setValueNotifyingHost (value.x);
            y (voice).setValueNotifyingHost (value.y);
            cursor (voice++).getActiveParameter()->setValueNotifyingHost (1.0f);
        }

        history.clearUndoHistory();
        pumpPending();
    }

    void activateThree() { activate ({ { 0.2f, 0.2f }, { 0.5f, 0.5f }, { 0.7f, 0.8f } }); }

    // Replaces the selection in the given order. The voices should be active, as the panel and the
    // gestures work with visible cursors.
    void select (const Voices& voices)
    {
        field->selection.deselectAll();

        for (const auto voice : voices)
            field->selection.addToSelection (&cursor (voice));

        pumpPending();
    }

    // In the order of the selection, which after toggling or a lasso need not be that of the
    // voices.
    Voices getSelected() const
    {
        Voices voices;

        for (auto* selected : field->selection)
            voices.push_back (field->indexOf (selected));

        return voices;
    }

    /** Of the first three voices. */
    std::vector<float> getValues (size_t axis) const
    {
        return { cursor (0).getAxes()[axis]->getValue(), cursor (1).getAxes()[axis]->getValue(),
                 cursor (2).getAxes()[axis]->getValue() };
    }

    std::vector<float> xs() const { return getValues (0); }
    std::vector<float> ys() const { return getValues (1); }
    std::vector<float> sizes() const { return getValues (2); }

    static auto areNear (float first, float second, float third)
    {
        // One pixel is 0.002 across and 0.0033 upwards, so the tolerance covers a place rounded to
        // a whole pixel.
        return testing::Pointwise (testing::FloatNear (0.004f), std::vector { first, second, third });
    }

    CursorPanel& getPanel() const { return find<CursorPanel> (*field); }

    Document& unit = rig.addUnit (pitch::ids::type).getDocument();
    ChannelInfos channels { 4 };
    // State from outside the parameters, which the satellite buttons show after the notifier has
    // fired.
    RTValue<bool> frozen;
    Notifier frozenNotifier;

    std::unique_ptr<juce::Component> container = show<ResponsiveDesign::ContainerComponent> ({ 0, 0, 570, 351 });
    // Lies below the container, so the field does not cover it, and carries wires from the macro.
    std::unique_ptr<ModulationHandle> handle = show<ModulationHandle> ({ 20, 365, 20, 20 }, macro);
    std::unique_ptr<Cursors> field = makeField();
};
} // namespace kiv::test
