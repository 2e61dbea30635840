/*
 * Places the value slider at the left and the other controls over a preview that fills the editor,
 * dropping parts as space runs out.
 */
#include "modulations/control/Editor.h"

namespace kiv::control
{
using namespace sourceLayout;

namespace
{
constexpr int widthWithBroadValue = 81;
constexpr int timeLabelsHeight = 14;
constexpr int heightWithButtons = 46;
constexpr int widthWithLabels = 86;
} // namespace

Editor::Editor (Processor& processor) : document (processor.document), area (processor)
{
    // The area comes first so that it lies behind the controls.
    for (auto* child :
         std::initializer_list<Component*> { &area, &value, &delay, &smooth, &slant, &loop, &run, &polyadic })
        addAndMakeVisible (child);
}

void Editor::resized()
{
    auto bounds = getLocalBounds();
    area.setBounds (bounds);
    value.setBounds (bounds.removeFromLeft (getWidth() >= widthWithBroadValue ? 36 : 25));

    // Too low an editor leaves nothing to divide, so the controls below get empty bounds; the
    // value slider already has its own.
    if (getHeight() < fullHeight)
        bounds = {};

    bounds.removeFromBottom (timeLabelsHeight);
    smooth.setBounds (bounds.removeFromTop (rowHeight));
    slant.setBounds (bounds.removeFromTop (rowHeight));
    loop.setBounds (bounds.removeFromBottom (rowHeight));
    delay.setBounds (bounds.removeFromBottom (rowHeight));

    // The buttons end where the sliders' tracks do.
    bounds.removeFromTop (buttonGap);
    bounds.removeFromRight (delay.child.getTrackInset());

    for (auto* slider : { &smooth, &delay, &loop, &slant })
        placeSlider (*slider, slider->getBounds(), bounds.getWidth() >= widthWithLabels);

    // Size 0 gives both buttons empty bounds.
    const auto size = bounds.getHeight() >= heightWithButtons ? buttonSize : 0;
    auto column = bounds.removeFromRight (size);
    polyadic.setBounds (column.removeFromTop (size));
    column.removeFromTop (buttonGap);
    run.setBounds (column.removeFromTop (size));
}
} // namespace kiv::control
