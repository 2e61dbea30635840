#pragma once

#include "core/parameters/Traits.h"
#include "support/Gui.h"
#include "support/Rig.h"
#include "widgets/controls/Slider.h"
#include "widgets/layout/StretchableSeparator.h"

#include <gmock/gmock.h>

namespace kiv::test
{
/** A window with a module area, over a running patch of a delay and a macro control. */
struct ControlsFixture : testing::Test
{
    ControlsFixture()
    {
        rig.settle();
        history.clearUndoHistory();
    }

    /** Makes a control and shows it in the upper part of the area. */
    template <typename Control, typename... Arguments>
    std::unique_ptr<Control> show (juce::Rectangle<int> bounds, Arguments&&... arguments)
    {
        auto control = std::make_unique<Control> (std::forward<Arguments> (arguments)...);
        control->setBounds (bounds);
        upper.addAndMakeVisible (*control);
        return control;
    }

    /** One whose track is 400 pixels long. */
    std::unique_ptr<Slider> showSlider (FloatParameter& parameter, int y = 150)
    {
        return show<Slider> ({ 50, y, 424, 20 }, Slider::Settings::horizontal(), parameter);
    }

    static Place at (Slider& slider, float position)
    {
        return { slider, slider.getGeometry().getTrackPoint (position) };
    }
    static Place thumbOf (Slider& slider) { return at (slider, slider.getNormalisedValue()); }

    static void wire (ModulationSource& source, ModulatedParameter& parameter)
    {
        ASSERT_TRUE (parameter.getConnections().connect (source, parameter, true, false));
    }

    /** Presses or lets go of keys while the pointer rests. */
    void changeModifiers (Modifiers held)
    {
        auto& current = juce::ModifierKeys::currentModifiers;
        current = current.withOnlyMouseButtons().withFlags (held);
        root.getPeer()->handleModifierKeysChange();
    }

    /** The names of all undo steps, the newest first. */
    std::vector<juce::String> getSteps() const
    {
        const auto names = history.getUndoDescriptions();
        return { names.begin(), names.end() };
    }

    Rig rig;
    juce::UndoManager& history = rig.undoManager;
    Document& delay = rig.addUnit ("KIVTime").getDocument();
    ModulationSource& macro = rig.addSource ("KIVControl");
    ModulatedParameter& mix = delay.getParameter<ModulatedParameter> ("mix");
    ModulatedParameter& running = macro.getDocument().getParameter<ModulatedParameter> ("run");

    juce::Component upper, lower;
    ModuleAreaSeparator area { { .orientation = StretchableSeparator::Orientation::stacked, .defaultPosition = 0.8f },
                               upper,
                               lower };
    Window window { area, 600, 500 };
    juce::Component& root = window.getRoot();
};

/** Counts what a host would hear of a parameter's gestures. */
struct GestureCounter : juce::AudioProcessorParameter::Listener
{
    explicit GestureCounter (FloatParameter& watched) : parameter (watched) { parameter.addListener (this); }
    ~GestureCounter() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool starting) override { ++(starting ? begun : ended); }

    FloatParameter& parameter;
    int begun = 0, ended = 0;
};
} // namespace kiv::test
