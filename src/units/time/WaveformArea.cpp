#include "units/time/WaveformArea.h"

#include "units/time/DelayAxis.h"
#include "widgets/voices/Axes.h"

namespace kiv::time
{
namespace
{
axes::Settings makeTimeAxis()
{
    auto settings = axes::horizontal ({ 2, 5, 10 }, 30.0f, axes::secondsToText);
    settings.text.atTickStart = true;
    return settings;
}
} // namespace

WaveformArea::WaveformArea (Processor& processor, const ChannelInfos& channelInfos)
    : document (processor.document),
      timeAxis (makeTimeAxis()),
      scope (processor.scopes, channelInfos, { .refreshRate = 30, .bandOpacity = 1.0f, .newestOnRight = false }),
      impulseResponse (processor, channelInfos),
      parameterListener (processor.document,
                         makeCallbacks ({ ids::delayScale, ids::transportSpeed }, [this] { showSpan(); }))
{
    timeAxis.setStart (0.0f);
    // It lies at the back and covers the whole area, under a waveform that moves at every frame.
    timeAxis.setOpaque (true);
    timeAxis.setBufferedToImage (true);

    addAndMakeVisible (timeAxis);
    addAndMakeVisible (scope);
    addAndMakeVisible (impulseResponse);
    addChildComponent (valueIndicator);
}

void WaveformArea::resized()
{
    for (auto* child : std::initializer_list<Component*> { &timeAxis, &scope, &impulseResponse })
        child->setBounds (getLocalBounds());
}

void WaveformArea::showSpan()
{
    scope.setDuration (getTapeSpan (document));
    impulseResponse.setTimeSpan (getTapeSpan (document));

    const auto seconds = getRealTimeSpan (document);
    timeAxis.setEnd (seconds);

    // It shows and hides itself with the pointer, but without an axis it has no time to tell.
    valueIndicator.setAlpha (seconds > 0.0f ? 1.0f : 0.0f);
}
} // namespace kiv::time
