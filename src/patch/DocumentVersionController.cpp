/*
 * Checks a patch, converts it and stamps it with the running version, in that order, so a refused
 * patch is left unchanged. The tree is a shared handle: although it is passed by value, the
 * caller's patch is what gets rewritten. An empty Error means success.
 */
#include "patch/DocumentVersionController.h"

#include "core/BuildInfo.h"
#include "patch/PatchFormat.h"

namespace kiv::common
{
Error DocumentVersionController::convert (juce::ValueTree patch)
{
    // The format has not changed yet. A release that changes it lists its converter here.
    return convert (std::move (patch), {});
}

Error DocumentVersionController::convert (juce::ValueTree patch, std::span<const Converter> converters)
{
    const juce::String product (BuildInfo::productName);
    const auto running = Version::getRunning();

    if (! patch.hasType (patchIds::root))
        return "This is not a " + product + " patch.";

    if (const Version needed (patch[patchIds::minVersion].toString()); needed > running)
        return "This patch needs " + product + " " + needed.toString() + " or later. This is version "
               + running.toString() + ".";

    const Version written (patch[patchIds::version].toString());

    // The written version is read once, before any converter runs. With converters for 1.1 and
    // 2.0, a patch from 1.0 goes through both and one from 1.1 only through the second. The first
    // failure ends the conversion, with earlier rewrites left in place and the old version mark
    // kept.
    for (const auto& converter : converters)
        if (written < converter.introducedIn)
            if (auto error = converter.performConversion (patch))
                return error;

    patch.setProperty (patchIds::version, running.toString(), nullptr);
    patch.setProperty (patchIds::minVersion, oldestReader.toString(), nullptr);
    return {};
}
} // namespace kiv::common
