/*
 * Shows the offer of a new version with two buttons: one opens its link in the browser, the other
 * records the version as skipped and closes the enclosing call-out box, if there is one.
 */
#include "editor/update/UpdateDialog.h"

#include "widgets/Icons.h"
#include "widgets/platform/Launcher.h"

namespace kiv::common
{
namespace
{
constexpr int margin = 10;
constexpr int buttonHeight = 25;
constexpr int iconHeight = 70;
} // namespace

UpdateDialog::UpdateDialog (juce::PropertySet& settings, const UpdateQuery::Result& offer)
    : message ({}, "An update is available:\n v" + offer.version.toString() + "\n"), icon (icons::application())
{
    message.setJustificationType (juce::Justification::centred);
    downloadButton.onClick = [link = offer.link] { launchInDefaultBrowser (link); };

    // The link and the version are copied because the offer need not outlive the constructor. The
    // settings are held by reference, so they must outlive the dialog.
    skipButton.onClick = [this, &settings, version = offer.version]
    {
        UpdateQuery::skip (settings, version);

        if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
    };

    addAndMakeVisible (message);
    addAndMakeVisible (*icon);
    addAndMakeVisible (downloadButton);
    addAndMakeVisible (skipButton);
    setSize (230, 180);
}

void UpdateDialog::resized()
{
    auto area = getLocalBounds().reduced (margin);
    auto buttons = area.removeFromBottom (buttonHeight);

    // The width is read before the strip is cut: of 210 pixels the left button takes (210 - 10) /
    // 2 = 100, and the other keeps 110 less the margin, again 100.
    downloadButton.setBounds (buttons.removeFromLeft (std::max (0, (buttons.getWidth() - margin) / 2)));
    skipButton.setBounds (buttons.withTrimmedLeft (margin));
    icon->setTransformToFit (area.removeFromTop (iconHeight).toFloat(), juce::RectanglePlacement::centred);
    message.setBounds (area);
}
} // namespace kiv::common
