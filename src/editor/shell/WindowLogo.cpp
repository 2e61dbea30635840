#include "editor/shell/WindowLogo.h"

#include "editor/CallOut.h"
#include "editor/about/AboutWindow.h"
#include "editor/update/UpdateDialog.h"

namespace kiv::common
{
WindowLogo::WindowLogo (juce::PropertySet& settings)
    : updateQuery (settings, [this, &settings] (const auto& offer)
                   { showCallOut (std::make_shared<UpdateDialog> (settings, offer), *this); })
{
    onClick = [this] { showAboutWindow(); };
}

void WindowLogo::showAboutWindow() { showCallOut (std::make_shared<AboutWindow>(), *this); }

void WindowLogo::placeAtRightEndOf (juce::Rectangle<int> band)
{
    setBounds (band.removeFromRight (static_cast<int> (static_cast<float> (band.getHeight()) * getAspectRatio())));
}
} // namespace kiv::common
