/*
 * Runs a module that gets a processor only while its channel counts match, and checks what the
 * wrapper shows as processors come and go. The editor derives its width from the channels and the
 * container's height, and the wrapper takes that width over.
 */
#include "widgets/ModuleEditorWrapper.h"

#include "support/BarePatch.h"

#include <gtest/gtest.h>

namespace kiv
{
namespace
{
struct Silence : ModuleProcessor
{
    // Editors hold a reference to their processor, so each must be gone before it; one left open
    // makes the count nonzero.
    ~Silence() override { EXPECT_EQ (openEditors, 0); }
    void process (IOBlocks, juce::MidiBuffer&) override {}

    int openEditors = 0;
};

/** Chooses its width from the channels and the height of its container. */
struct SelfSizingEditor : juce::Component
{
    SelfSizingEditor (Silence& edited, const ChannelInfos& channels) : silence (edited), infos (channels)
    {
        ++silence.openEditors;
    }
    ~SelfSizingEditor() override { --silence.openEditors; }

    void resized() override
    {
        // The nested call ends by itself: it computes the same width again, and an unchanged size
        // triggers no further resized().
        setSize (infos.getNumChannels() * ResponsiveDesign::getContainerHeight (*this), getHeight());
    }

    Silence& silence;
    const ChannelInfos& infos;
};

ModuleDescription describe()
{
    return { .identifier = "Silence",
             .makeParameters = [] { return ParameterLayout(); },
             .isBusesLayoutSupported = hasMatchingChannels,
             .createProcessor = [] (auto, auto&, auto&) { return std::make_unique<Silence>(); },
             .createEditor = [] (ModuleProcessor& processor, const ChannelInfos& infos)
             { return std::make_unique<SelfSizingEditor> (static_cast<Silence&> (processor), infos); } };
}

bool showsNotice (const ModuleEditorWrapper& frame)
{
    return frame.getChildComponent (0)->getChildComponent (0)->isVisible();
}
} // namespace

TEST (ModuleEditorWrapper, ShowsAnEditorForEachProcessorAndANoticeWithoutOne)
{
    test::BarePatch patch;
    auto& source = patch.addSource (describe());

    ModuleEditorWrapper frame (source);
    frame.setSize (0, 10);
    // Two channels times a height of 10.
    EXPECT_EQ (frame.getWidth(), 20);

    source.prepareWith ({ 48000.0f, 2, 4 });
    EXPECT_EQ (frame.getModuleEditor(), nullptr);
    EXPECT_TRUE (showsNotice (frame));
    // A wrapper created while there is no processor starts out with the notice too.
    EXPECT_TRUE (showsNotice (ModuleEditorWrapper (source)));

    source.prepareWith ({ 48000.0f, 6, 6 });
    EXPECT_FALSE (showsNotice (frame));
    // Six channels times the unchanged height of 10.
    EXPECT_EQ (frame.getWidth(), 60);
}
} // namespace kiv
