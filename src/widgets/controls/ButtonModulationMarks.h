#pragma once

#include "widgets/controls/Button.h"
#include "widgets/modulation/ModulationBubble.h"
#include "widgets/modulation/ModulationsIndicator.h"

namespace kiv
{
/** A small square for each reader of a switch, lit while that reader reads it as on. */
struct Button::StateIndicator : juce::Component
{
    explicit StateIndicator (ModulatedParameter& shown);

    void paint (juce::Graphics&) override;

private:
    ModulatedParameter& parameter;
    Notifier::GraphicalListener readersListener { this, 60, { &parameter.readersNotifier } };
};

/** All that a button shows of the wires into its parameter. */
struct Button::ModulationMarks : private ModulatedParameter::Listener
{
    ModulationMarks (Button& owner, ModulatedParameter& shown);
    ~ModulationMarks() override;

    void layOut();
    void showBubble();
    void dropBubbleIfLeft();

private:
    void modulationsChanged() override;

    Button& button;
    ModulatedParameter& parameter;
    std::optional<ModulationsIndicator> sources;
    std::optional<StateIndicator> states;
    std::optional<ModulationBubble> bubble;
};
} // namespace kiv
