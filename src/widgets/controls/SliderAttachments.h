#pragma once

#include "core/parameters/AutoGesture.h"
#include "widgets/controls/Slider.h"

namespace kiv
{
/** Carries a slider's edits to what it is bound to, one undo step for each gesture. Values are in real units. */
struct Slider::Attachment
{
    Attachment();
    virtual ~Attachment() = default;

    virtual void beginGesture() = 0;
    virtual void setValueAsPartOfGesture (float newValue) = 0;
    virtual void endGesture() {}
    virtual void setValueAsCompleteGesture (float newValue) = 0;

    /** Normalised, and not clamped. */
    virtual void setElasticTarget (float /*target*/) {}

    virtual bool randomize() { return false; }

    /** Steps that follow each other closely make one gesture. */
    void setValueFromWheel (float newValue) { wheelGesture.step (newValue); }

protected:
    AutoGesture wheelGesture;
};

struct Slider::FloatParameterAttachment final : Attachment
{
    explicit FloatParameterAttachment (FloatParameter& boundParameter) : parameter (boundParameter) {}
    ~FloatParameterAttachment() override { wheelGesture.finish(); }

    void beginGesture() override;
    void setValueAsPartOfGesture (float newValue) override;
    void endGesture() override;
    void setValueAsCompleteGesture (float newValue) override;
    void setElasticTarget (float target) override { parameter.setElasticTarget (target); }
    bool randomize() override;

private:
    void beginUndoStep();

    FloatParameter& parameter;
};

struct Slider::FloatValueAttachment final : Attachment, private juce::Value::Listener
{
    /** The callback gets the value now, and whenever it changes. */
    FloatValueAttachment (const juce::Value&, juce::UndoManager&, std::function<void (float)> valueCallback);

    void beginGesture() override;
    void setValueAsPartOfGesture (float newValue) override;
    void setValueAsCompleteGesture (float newValue) override;

private:
    void valueChanged (juce::Value&) override;

    juce::Value value;
    juce::UndoManager& undoManager;
    const std::function<void (float)> callback;
};
} // namespace kiv
