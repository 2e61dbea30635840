#pragma once

#include "core/ChannelInfos.h"
#include "core/document/Document.h"
#include "core/module/ModuleProcessor.h"

namespace kiv
{
/** A type of unit or modulation source. Each type's Description.h declares one, as `description`, beside its `ids`. */
struct ModuleDescription
{
    juce::Identifier identifier;
    juce::String displayName;
    juce::String description;
    std::function<std::unique_ptr<juce::Drawable>()> makeIcon;

    std::function<ParameterLayout()> makeParameters;
    std::function<Properties()> makeProperties = [] { return Properties(); };

    /** Kept out of snapshots and randomisation. */
    std::vector<juce::Identifier> excludedIdentifiers;

    std::function<bool (const juce::AudioProcessor::BusesLayout&)> isBusesLayoutSupported = [] (auto&) { return true; };

    /** The file is the current patch's, and may be empty. */
    std::function<std::unique_ptr<ModuleProcessor> (ProcessorSettings, Document&, const juce::File&)> createProcessor;

    /** The editor's width over its height. */
    float defaultAspectRatio = 1.0f;
    juce::Rectangle<int> minimumEditorBounds, maximumEditorBounds;
    std::function<std::unique_ptr<juce::Component> (ModuleProcessor&, const ChannelInfos&)> createEditor;

    /** The lowest and the highest value that a modulation source gives. */
    juce::Range<float> outputRange;
};

/** The createProcessor of a type whose processor needs only its settings and its document. */
template <typename Processor>
std::unique_ptr<ModuleProcessor> createProcessorOf (ProcessorSettings settings, Document& document, const juce::File&)
{
    return std::make_unique<Processor> (settings, document);
}

/** The createEditor of a type whose editor is made from its own processor, and from the channels if it shows them. */
template <typename Editor, typename Processor>
std::unique_ptr<juce::Component> createEditorOf (ModuleProcessor& processor, const ChannelInfos& channels)
{
    // The description pairs this with its own processor, so the cast cannot fail.
    auto& typed = dynamic_cast<Processor&> (processor);

    if constexpr (std::is_constructible_v<Editor, Processor&, const ChannelInfos&>)
        return std::make_unique<Editor> (typed, channels);
    else
        return std::make_unique<Editor> (typed);
}

/** The layout check of a unit that runs on any number of channels and never changes it. */
bool hasMatchingChannels (const juce::AudioProcessor::BusesLayout& layout);
} // namespace kiv
