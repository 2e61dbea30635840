/*
 * Builds a document with many kinds of parameters and drives it block by block without an engine.
 * Sources are added to one vector, where a source's position is also its id and index, and wire
 * connects them to modulated parameters. run then processes the sources and steps the parameters,
 * and record takes one reading after each such block.
 */
#include "support/BarePatch.h"

#include "core/parameters/ActiveParameter.h"
#include "core/parameters/CombinedTexts.h"
#include "support/AllocationGuard.h"

namespace kiv::test
{
namespace
{
ParameterLayout makeEveryFamily()
{
    using Modulated = ModulatedFloatParameter;
    using Range = juce::NormalisableRange<float>;

    ParameterLayout layout;
    // gain, ratio, shift and pitch are kept as references because parameters further down are
    // linked to them or computed with them, so they have to be added first.
    auto& gain = layout.add (makeGainParameter ("gain", "", { -120.0f, 12.0f, 0.0f, 4.0f }, 0.0f, 0.01f));
    auto& ratio =
        layout.add<RatioTrait<Modulated>> ("ratio", "Ratio", "", Range (0.0f, 16.0f, 0.0f, 0.25f), 1.0f, 0.01f);
    auto& shift = layout.add<SemitonesTrait<Modulated>> ("shift", "Shift", "", Range (-36.0f, 36.0f), 0.0f, 0.0f, true);
    auto& pitch = layout.add<PitchTrait<Modulated>> ("pitch", "Pitch", "", Range (24.0f, 132.0f), 69.0f, 0.01f);
    layout.add (makeMixParameter ("mix", 0.5f, 0.01f));
    layout.add<BipolarPercentTrait<Modulated>> ("bipolar", "Bipolar", "", 0.0f, 0.0f);
    layout.add<TimeTrait<Modulated>> ("time", "Time", "", Range (0.0f, 200.0f, 0.0f, 0.25f), 1.0f, 0.0f);
    layout.add<FrequencyTrait<Modulated>> ("rate", "Rate", "", Range (0.0f, 2000.0f, 0.0f, 0.15f), 0.25f, 0.0f);
    layout.add<ModulatedBoolParameter> ("switch", "Switch", "", false);
    layout.add<ChoiceParameter> ("choice", "Choice", "", juce::StringArray { "Low", "Middle", "High" }, 1);
    layout.add<ActiveParameter> ("active", "Active", "", false).link (&gain, &pitch, nullptr);
    layout.add<WithParameterAdded<PitchTrait<Modulated>>> (shift, "cutoff", "Cutoff", "", Range (24.0f, 138.0f), 60.0f,
                                                           0.0f);
    layout.add<WithParameterMultiplied<TimeTrait<Modulated>>> (ratio, "delay", "Delay", "", Range (0.0f, 1.5f), 0.25f,
                                                               0.0f);
    layout.add<WithAbsolutePitchParameterMultipliedByRate<PitchTrait<Modulated>>> (ratio, "note", "Note", "",
                                                                                   Range (24.0f, 132.0f), 69.0f, 0.0f);
    layout.add<WithRelativePitchParameterMultipliedByRate<SemitonesTrait<Modulated>>> (
        ratio, "interval", "Interval", "", Range (-36.0f, 36.0f), 0.0f, 0.0f, true);

    // From -2 to 2, so that a reading is four times the sum of the wires.
    layout.add<Modulated> ("probe", "Probe", "", Range (-2.0f, 2.0f), 0.0f, 0.0f);
    return layout;
}
} // namespace

BarePatch::Unit::Unit (BarePatch& patch) : ModuleProcessorWrapper ({ .identifier = "Bare", .displayName = "Bare" })
{
    // The patch is still being constructed here. Its globals can be used because they are declared
    // before the unit; its document reference is bound only afterwards, to the document made here.
    makeDocument<ModuleDocument> (patch, patch.globals, "Bare", makeEveryFamily(), Properties { { "view", 1 } });
}

// controlRate is the number of blocks in a second, which fits run: it steps the parameters once a
// block.
BarePatch::BarePatch() { document.setControlRate (controlRate); }

ModulationSource* BarePatch::getSource (int id) const
{
    for (const auto& source : sources)
        if (source->getId() == id)
            return source.get();

    // An unknown id gives the first source, and null comes back only when there are no sources.
    return sources.empty() ? nullptr : sources.front().get();
}

std::vector<ModulationSource*> BarePatch::getSources() const
{
    std::vector<ModulationSource*> all;

    for (const auto& source : sources)
        all.push_back (source.get());

    return all;
}

ModulationSource& BarePatch::addSource (const ModuleDescription& type)
{
    // Taken before the vector grows, so the first source gets 0 and the second 1. The sources are
    // held by pointer, so references to them outlive that growth.
    const auto id = static_cast<int> (sources.size());
    auto& source = *sources.emplace_back (std::make_unique<ModulationSource> (type, globals, *this, id));
    source.setIndex (id);
    source.prepareWith ({ sampleRate, 2, 2 });
    return source;
}

void BarePatch::edit (FloatParameter& parameter, float realValue)
{
    // Otherwise the edit would join the transaction before it, and one undo would take back both.
    globals.undoManager.beginNewTransaction();
    parameter.setRealValueAsGesture (realValue);
}

void BarePatch::set (ModulationSource& source, const juce::Identifier& id, float realValue)
{
    source.getDocument().getParameter (id).reset (realValue);
}

bool BarePatch::wire (ModulationSource& from, ModulatedParameter& to)
{
    return to.getConnections().connect (from, to, true, false);
}

void BarePatch::run (int numBlocks)
{
    for (int block = 0; block < numBlocks; ++block)
    {
        // The sources go first, so that the parameters are stepped after the sources have
        // processed the same block.
        for (auto& source : sources)
            source->process ({}, midi);

        document.stepParameters();
    }
}

std::vector<float> BarePatch::record (ModulatedParameter::Reader& reader, int numBlocks)
{
    // Sized before the guard is made, and moved or elided on return, so that only run and the
    // reader can trip the guard.
    std::vector<float> readings (static_cast<std::size_t> (numBlocks));
    const AllocationGuard guard;

    for (auto& reading : readings)
    {
        run();
        reading = reader.read (controlRate);
    }

    return readings;
}
} // namespace kiv::test
