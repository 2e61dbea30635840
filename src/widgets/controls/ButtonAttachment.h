#pragma once

#include "widgets/controls/Button.h"
#include "widgets/controls/ParameterWatcher.h"

namespace kiv
{
/** Keeps a button's toggle state and its parameter alike. Each click is one named undo step. */
struct Button::ParameterAttachment : private juce::Button::Listener
{
    ParameterAttachment (Button& owner, FloatParameter& boundParameter);
    ~ParameterAttachment() override;

private:
    void buttonClicked (juce::Button*) override;
    void update();

    Button& button;
    FloatParameter& parameter;
    bool parameterIsOn = false;
    ParameterWatcher watcher { parameter };
};
} // namespace kiv
