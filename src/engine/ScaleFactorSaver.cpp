/*
 * Ties the desktop's global scale factor to one entry of a property set, read on construction and
 * written by save and the destructor. No instance keeps the current scale, so all of them share
 * the desktop's.
 */
#include "engine/ScaleFactorSaver.h"

#include "core/realtime/RefreshRate.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
ScaleFactorSaver::ScaleFactorSaver (juce::PropertySet& store, const juce::String& settingKey, double fallback)
    : settings (store), key (settingKey), defaultScale (static_cast<float> (fallback))
{
    // A missing key reads as 0 and selects the default. A stored 5.0 becomes 2.0001 here, and
    // setScale raises a stored 0.1 to 0.4999.
    const auto stored = settings.getDoubleValue (key);
    setScale (stored > 0.0 ? static_cast<float> (std::min<double> (stored, largestScale)) : defaultScale);
}

ScaleFactorSaver::~ScaleFactorSaver() { save(); }

void ScaleFactorSaver::save() const { settings.setValue (key, getScale()); }

float ScaleFactorSaver::getScale() { return juce::Desktop::getInstance().getGlobalScaleFactor(); }

void ScaleFactorSaver::setScale (float scale)
{
    if (const auto limited = std::clamp (scale, smallestScale, largestScale);
        ! juce::approximatelyEqual (limited, getScale()))
    {
        // The scale rebuilds the list of displays, and the windows take their refresh rates from it again.
        juce::Desktop::getInstance().setGlobalScaleFactor (limited);
        assumeCommonRefreshRateWhereUnknown();
    }
}
} // namespace kiv::common
