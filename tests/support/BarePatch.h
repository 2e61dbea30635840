#pragma once

#include "core/modulation/Reader.h"
#include "core/module/ModuleDocument.h"

namespace kiv::test
{
/** The core model with no engine: one silent unit that has a parameter of every family, and any sources. */
struct BarePatch : ModulationSources
{
    static constexpr float sampleRate = 48000.0f;
    static constexpr float controlRate = sampleRate / blockSize;

    struct Unit : ModuleProcessorWrapper
    {
        explicit Unit (BarePatch& patch);
    };

    BarePatch();

    ModulationSource* getSource (int id) const override;
    std::vector<ModulationSource*> getSources() const override;

    ModulationSource& addSource (const ModuleDescription& type);

    FloatParameter& operator[] (const juce::Identifier& id) { return document.getParameter (id); }
    ModulatedParameter& getModulated (const juce::Identifier& id)
    {
        return document.getParameter<ModulatedParameter> (id);
    }

    /** As one undo step. */
    void edit (FloatParameter& parameter, float realValue);

    /** Without smoothing. */
    static void set (ModulationSource& source, const juce::Identifier& id, float realValue);
    static bool wire (ModulationSource& from, ModulatedParameter& to);

    /** Runs the sources and steps the unit's parameters, as the audio thread would. */
    void run (int numBlocks = 1);

    /** What the reader gives in each of the next blocks. Fails the test if that allocates. */
    std::vector<float> record (ModulatedParameter::Reader& reader, int numBlocks);

    Globals globals;
    std::vector<std::unique_ptr<ModulationSource>> sources;
    Unit unit { *this };
    ModuleDocument& document = dynamic_cast<ModuleDocument&> (unit.getDocument());

private:
    juce::MidiBuffer midi;
};
} // namespace kiv::test
