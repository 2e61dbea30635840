/*
 * Sets up a button whose image follows an external state instead of its parameter.
 */
#include "widgets/cursors/SatelliteButton.h"

#include "core/text/Utf8.h"

namespace kiv
{
namespace
{
constexpr int pollRateHz = 10;
}

SatelliteButton::SatelliteButton (const Description& description, int modulationPriority)
    : Button (*description.document, description.parameterId, Settings::icon().withExternalState(),
              description.makeOffImage(), description.makeOnImage()),
      priority (modulationPriority),
      stateListener (this, pollRateHz, { description.notifier })
{
    setTooltip (getTooltip() + utf8 ("    |[⌥-click ignore selection]"));
    // Captures the state's pointer and not the description, which may be a temporary that is gone
    // after construction.
    stateListener.onChange = [this, state = description.state] { setExternalState (state->get()); };
    stateListener.poll();
}
} // namespace kiv
