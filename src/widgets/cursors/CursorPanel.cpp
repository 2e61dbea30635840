/*
 * Builds the controls that edit the selected cursors, and keeps them in step with the field and
 * its selection. A change of either leads to changeListenerCallback, which drops the title,
 * rebuilds the sliders and satellite buttons if the selection differs from the one they were built
 * for, then makes a new title and lays the panel out. The title shows the last satellite button
 * without owning it, so it has to be gone before the buttons are cleared.
 */
#include "widgets/cursors/CursorPanel.h"

#include "core/text/Utf8.h"
#include "widgets/Icons.h"
#include "widgets/cursors/CursorPanelTitle.h"
#include "widgets/look/Fonts.h"

namespace kiv
{
namespace
{
constexpr int sideMargin = 10;
// Panel widths in pixels, both inclusive: at 200 the hint gets no room, and at 225 the sliders
// lose their labels.
constexpr int narrowestWithHint = 201, narrowestWithLabels = 226;
constexpr size_t numAxes = std::tuple_size_v<Cursor::Axes>;
} // namespace

CursorPanel::CursorPanel (Cursors& owner)
    : field (owner),
      addButton ("Add", Button::Settings::icon (0), icons::plusBold()),
      deleteButton ("Delete", Button::Settings::icon (0), icons::trash()),
      listButton ("Show/hide list view", Button::Settings::icon (0), icons::list(), {}, true)
{
    addButton.setTooltip (utf8 ("Add    |[⌘-click insert silent]|"));
    addButton.onClick = [this] { field.addCursor(); };
    deleteButton.onClick = [this] { field.removeSelectedCursors(); };

    for (auto* button : { &addButton, &deleteButton, &listButton })
        addAndMakeVisible (button);

    hint.setJustificationType (juce::Justification::centred);
    hint.setMinimumHorizontalScale (1.0f);
    hint.setInterceptsMouseClicks (false, false);
    addChildComponent (hint);

    field.addChangeListener (this);
    field.selection.addChangeListener (this);
    // Brings the panel in line with the selection it starts with. The argument is ignored, so null
    // will do.
    changeListenerCallback (nullptr);
}

CursorPanel::~CursorPanel()
{
    // Both broadcasters hold a pointer to this panel, so the two registrations end before it does.
    field.selection.removeChangeListener (this);
    field.removeChangeListener (this);
}

void CursorPanel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    const auto visible = field.getVisibleCursors();
    // Goes on every change, even with the same selection, because its channels depend on which
    // cursors are visible.
    title.reset();

    // A voice that a morph switches on must not take the slider out of the user's hand.
    if (edited != field.selection.getItemArray())
    {
        // Stored before the rebuilds, since both of them read it.
        edited = field.selection.getItemArray();
        rebuildSliders();
        rebuildSatellites();
    }

    if (! edited.isEmpty())
        buildTitle (visible);

    // With eight cursors of which eight are visible, none is left to switch on.
    addButton.setEnabled (visible.size() < field.size());
    deleteButton.setEnabled (! edited.isEmpty());
    hint.setText (visible.isEmpty() ? utf8 ("↑  Click above to add  ↑") : "Select cursors", juce::dontSendNotification);
    hint.setVisible (edited.isEmpty());

    // Called directly, since the panel's own size has not changed while its new children still
    // lack bounds. The repaint is for the background, which depends on the selection.
    resized();
    repaint();
}

void CursorPanel::rebuildSliders()
{
    sliders.clear();

    // One slider per axis, in the order x, y, size, editing that parameter of the selected cursors
    // together.
    for (size_t axis = 0; axis < numAxes; ++axis)
    {
        juce::Array<FloatParameter*> parameters;

        // Size may be null. If one of three selected cursors has none, the size slider edits the
        // other two.
        for (const auto* cursor : edited)
            if (auto* parameter = cursor->getAxes()[axis])
                parameters.add (parameter);

        // Without this, getLast below would give a null parameter for an empty selection, or when
        // no selected cursor has a size.
        if (parameters.isEmpty())
            continue;

        const auto labelWidth =
            juce::GlyphArrangement::getStringWidthInt (hint.getFont(), parameters.getLast()->getName (100));
        addAndMakeVisible (sliders.add (std::make_unique<WithLabel<MultiSlider>> (labelWidth, parameters)));
    }
}

void CursorPanel::rebuildSatellites()
{
    // Above the cursors' own buttons, so that wires end in the panel.
    constexpr auto modulationPriority = 1;
    juce::Array<FloatParameter*> parameters;

    // The order matters: the group was given the buttons, and the indicator is a child of the last
    // one, so both are cleared before the buttons are deleted.
    satelliteGroup.clear();
    satelliteIndicator.reset();
    satelliteButtons.clear();

    for (const auto* cursor : edited)
    {
        if (const auto& description = cursor->getSatelliteDescription())
        {
            auto& button = *satelliteButtons.add (std::make_unique<SatelliteButton> (*description, modulationPriority));
            button.setMargin (0);
            satelliteGroup.add (button);
            parameters.add (button.getParameter());
        }
    }

    // Two or more parameters need an indicator that covers them together. It takes the place of
    // the last button's own display, which is switched off. A single button keeps its own.
    if (parameters.size() > 1)
    {
        satelliteIndicator = std::make_unique<MultiControlModulationsIndicator> (parameters);
        satelliteButtons.getLast()->setShowModulations (false);
        satelliteButtons.getLast()->addAndMakeVisible (*satelliteIndicator);
    }
}

void CursorPanel::buildTitle (const juce::Array<Cursor*>& visibleCursors)
{
    constexpr auto fontHeight = 14.0f;
    const auto isSingle = edited.size() == 1;
    // The place among the visible cursors, or -1 for a selected cursor that is hidden, which then
    // gets no channels.
    const auto rank = visibleCursors.indexOf (edited.getFirst());

    // getLast gives null when no selected cursor has a satellite, and the title accepts that.
    title = std::make_unique<Centered<Title>> (satelliteButtons.getLast(),
                                               isSingle ? edited.getFirst()->getName()
                                                        : juce::String (edited.size()) + " selected",
                                               makeFont (isSingle ? Lato::regular : Lato::italic, fontHeight));

    if (isSingle && rank >= 0 && field.channels != nullptr)
        title->child.showChannels (*field.channels, rank, visibleCursors.size());

    addAndMakeVisible (*title);
}

void CursorPanel::lookAndFeelChanged()
{
    hint.setColour (juce::Label::textColourId, findColour (juce::DrawableButton::textColourId));
}

void CursorPanel::paint (juce::Graphics& g)
{
    const auto background = findColour (juce::ResizableWindow::backgroundColourId);
    // An alpha of 230 out of 255 lets about a tenth of what lies behind show through while
    // something is selected.
    g.fillAll (edited.isEmpty() ? background : background.darker (0.22f).withAlpha (juce::uint8 (230)));
}

void CursorPanel::resized()
{
    // Empty bounds hide the hint in a narrow panel and leave its visible flag to
    // changeListenerCallback.
    hint.setBounds (getWidth() >= narrowestWithHint ? getLocalBounds().reduced (5) : juce::Rectangle<int>());

    // Kept at zero or above: a panel 15 pixels wide would otherwise give -5.
    const auto width = std::max (getWidth() - 2 * sideMargin, 0);
    layOutTopRow ({ sideMargin, 6, width, 17 });

    // A slider's track stops short of its bounds, so the row may reach into the margin.
    layOutSliders ({ sideMargin, 27, width + 7, 18 });
}

void CursorPanel::layOutTopRow (juce::Rectangle<int> row)
{
    constexpr auto buttonGap = 5, iconPadding = 6;
    const auto cell = row.getHeight();

    // A cell of 17 pixels less 6 leaves 11 for the icon. The outer edges of the first and last
    // button stay flush with the row.
    addButton.setBounds (row.removeFromLeft (cell).withTrimmedRight (iconPadding));
    row.removeFromLeft (buttonGap);
    deleteButton.setBounds (row.removeFromLeft (cell).withTrimmedRight (iconPadding));
    listButton.setBounds (row.removeFromRight (cell).withTrimmedLeft (iconPadding));

    if (title != nullptr)
        title->setBounds (row.withSizeKeepingCentre (row.getWidth(), juce::roundToInt (hint.getFont().getHeight())));

    // Placed after the title, because laying out the title is what gives the last button its
    // bounds.
    if (satelliteIndicator != nullptr)
        satelliteIndicator->setBounds (satelliteButtons.getLast()->getIndicatorBounds());
}

void CursorPanel::layOutSliders (juce::Rectangle<int> row)
{
    // Divided by the number of axes and not of sliders, so x and y keep their width when size is
    // missing. A panel 320 wide has a row of 307, which gives 102 to each.
    const auto sliderWidth = row.getWidth() / static_cast<int> (numAxes);

    for (auto* slider : sliders)
    {
        slider->label.setVisible (getWidth() >= narrowestWithLabels);
        slider->setBounds (row.removeFromLeft (sliderWidth));
        // setBounds calls resized only if the size changes, so a label that was shown or hidden at
        // the same size needs this call.
        slider->resized();
    }
}
} // namespace kiv
