/*
 * Drags wires from a modulation handle to controls and checks what the release connects, what undo
 * records, and which wires are drawn. The fixture shows a handle for macro and a slider for mix;
 * Pad stands in for a control with a chosen list of parameters and counts the calls made to it.
 * Checks that depend on queued messages pump them first.
 */
#include "widgets/ControlsFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/modulation/ModulationHandle.h"

namespace kiv::test
{
using testing::IsEmpty;

namespace
{
struct ModulationHandleTest : ControlsFixture
{
    juce::Point<float> anchorOf (Slider& control) const
    {
        return area.getLocalPoint (&control, control.getModulationAnchor()).toFloat();
    }

    std::vector<Wire*> getWires() { return findAll<Wire> (area); }

    std::unique_ptr<ModulationHandle> handle = show<ModulationHandle> ({ 20, 350, 20, 20 }, macro);
    std::unique_ptr<Slider> slider = showSlider (mix);
};

struct Pad : juce::Component, ModulatableControl
{
    explicit Pad (juce::Array<ModulatedParameter*> shown) : parameters (std::move (shown)) {}

    MappableParameter* getMappableParameter() override { return nullptr; }
    juce::Point<int> getModulationAnchor() override { return { 5, 5 }; }
    juce::Array<ModulatedParameter*> getModulatedParameters() override { return parameters; }
    void modulationHovered() override { ++hovers; }
    void modulationConnected (ModulationSource&) override { ++connections; }

    juce::Array<ModulatedParameter*> parameters;
    int hovers = 0, connections = 0;
};
} // namespace

TEST_F (ModulationHandleTest, ADraggedWireSnapsCountsAndConnects)
{
    pressMouse (*handle);
    moveMouse (at (*slider, 0.1f));
    auto& dragged = find<Wire> (area);
    EXPECT_EQ (dragged.getEndPoint(), anchorOf (*slider));
    EXPECT_EQ (dragged.getLabelCount(), mix.getActiveReaderCount());

    moveMouse ({ area, 300.0f, 20.0f });
    EXPECT_EQ (dragged.getEndPoint(), juce::Point (300.0f, 20.0f));
    EXPECT_EQ (dragged.getLabelCount(), Wire::noLabel);
    releaseMouse();
    EXPECT_EQ (mix.getNumLinks(), 0);

    drag (*handle, thumbOf (*slider));
    drag (*handle, at (*slider, 0.9f), ctrl);
    // A second link between the same pair is allowed. The plain drag gives full scale, the one
    // with ctrl held starts at 0.
    ASSERT_EQ (mix.getNumLinks(), 2);
    EXPECT_EQ (mix.getLinks()[0]->getScale(), 1.0f);
    EXPECT_EQ (mix.getLinks()[1]->getScale(), 0.0f);
    EXPECT_EQ (history.getUndoDescription(), "connect " + macro.getDisplayName() + " to Mix");

    doubleClick (*handle);
    EXPECT_EQ (mix.getNumLinks(), 0);
    EXPECT_EQ (history.getUndoDescription(), "disconnect all modulations from " + macro.getDisplayName());
}

TEST_F (ModulationHandleTest, AControlOfTwoParametersIsConnectedInOneStepUnlessItsAnchorIsCovered)
{
    auto& spread = delay.getParameter<ModulatedParameter> ("spread");
    const auto pad = show<Pad> ({ 200, 40, 50, 50 }, juce::Array { &mix, &spread });

    pressMouse (*handle);
    moveMouse (*pad);
    EXPECT_TRUE (pumpUntil ([&] { return pad->hovers == 1; }));
    releaseMouse();
    EXPECT_EQ (macro.getLinks().size(), 2u);
    // One release joins two parameters, but the control is told once and the history gets one
    // step, so a single undo takes both links back.
    EXPECT_EQ (pad->connections, 1);
    EXPECT_EQ (getSteps().size(), 1u);

    // The wire snaps to the anchor, but what lies there takes the release.
    history.undo();
    pumpPending();
    // It spans 190 to 210 across and 30 to 50 down, which takes in the pad's anchor at 200 + 5, 40
    // + 5. Having no parameters, it gives the wire nothing to connect to.
    const auto cover = show<Pad> ({ 190, 30, 20, 20 }, juce::Array<ModulatedParameter*>());
    drag (*handle, *pad);
    drag (*handle, *cover);

    EXPECT_THAT (macro.getLinks(), IsEmpty());
    EXPECT_EQ (pad->connections, 1);
    EXPECT_EQ (cover->connections, 0);
}

TEST_F (ModulationHandleTest, ALoopIsRefused)
{
    // The parameter belongs to the macro's own document, so a link from the macro would feed it
    // back into itself.
    slider = showSlider (macro.getDocument().getParameter ("amp"));
    drag (*handle, *slider);

    ASSERT_TRUE (pumpUntil ([] { return findAlert() != nullptr; }));
    EXPECT_EQ (findAlert()->getDescription(), "Error. This connection would create a loop.");
    EXPECT_TRUE (pressAlertButton ("OK"));
    EXPECT_THAT (macro.getLinks(), IsEmpty());
    EXPECT_THAT (getSteps(), IsEmpty());
}

TEST_F (ModulationHandleTest, DestroyedInMidDragItConnectsNothing)
{
    pressMouse (*handle);
    moveMouse (*slider);
    // The pointer is over the slider with the button down, where a release would connect if the
    // handle were still there.
    handle.reset();
    releaseMouse();

    EXPECT_EQ (mix.getNumLinks(), 0);
    EXPECT_THAT (getWires(), IsEmpty());
}

TEST_F (ModulationHandleTest, WiresShowUnderThePointerOrWhenAskedFor)
{
    wire (macro, mix);
    moveMouse (*handle);
    EXPECT_EQ (getWires().size(), 1u);
    moveMouseAway();
    EXPECT_THAT (getWires(), IsEmpty());

    handle->setWiresVisible (true);
    moveMouse (*handle);
    moveMouseAway();
    EXPECT_EQ (getWires().size(), 1u);

    history.undo();
    pumpPending();
    EXPECT_THAT (getWires(), IsEmpty());
}

TEST_F (ModulationHandleTest, AWireBranchesToEqualControlsAndFollowsItsEnds)
{
    const auto lesser = show<Pad> ({ 200, 40, 50, 50 }, juce::Array { &mix });
    auto twin = showSlider (mix, 250);
    wire (macro, mix);
    pumpPending();
    handle->setWiresVisible (true);

    ASSERT_EQ (getWires().size(), 1u);
    auto& shown = *getWires().front();
    mix.setValueNotifyingHost (0.9f);
    upper.setTopLeftPosition (7, 3);
    // Nothing is pumped between the changes and these checks, so the wire has to follow the slider
    // at once. The pad shows mix too but gets no branch.
    EXPECT_EQ (shown.getEndPoint(), anchorOf (*slider));
    EXPECT_EQ (shown.getBranchPoints(), juce::Array { anchorOf (*twin) });

    area.setSize (580, 490);
    EXPECT_EQ (shown.getBounds(), area.getLocalBounds());

    // The wire's end is on this slider, so hiding it hides the wire though twin is still there;
    // deleting it lets twin take over as the end.
    slider->setVisible (false);
    EXPECT_FALSE (shown.isVisible());

    slider.reset();
    EXPECT_TRUE (shown.isVisible());
    EXPECT_EQ (shown.getEndPoint(), anchorOf (*twin));
    EXPECT_TRUE (shown.getBranchPoints().isEmpty());

    // The pad is still there with mix, yet the wire goes with the last slider.
    twin.reset();
    EXPECT_THAT (getWires(), IsEmpty());
}
} // namespace kiv::test
