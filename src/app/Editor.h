#pragma once

#include "app/Processor.h"
#include "editor/MainEditor.h"
#include "widgets/layout/Opaque.h"

namespace app
{
/** The main editor, with its divider kept in the settings so that it is the same for every patch. Message thread. */
struct Editor final : kiv::Opaque<juce::AudioProcessorEditor>
{
    explicit Editor (Processor& owner);
    ~Editor() override;

    void resized() override;

private:
    juce::PropertySet& settings;
    juce::Value dividerPosition;
    kiv::common::MainEditor mainEditor;
};
} // namespace app
