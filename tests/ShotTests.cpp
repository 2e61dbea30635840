/*
 * Renders nine module editors, in several sizes and settings, into one PNG file. It sets no
 * expectations: the picture is there to be looked at.
 */
#include "support/Gui.h"
#include "support/Rig.h"
#include "widgets/ModuleEditorWrapper.h"
#include "widgets/layout/Opaque.h"
#include "widgets/look/LookAndFeel.h"
#include <gtest/gtest.h>
using namespace kiv;
TEST (Shot, All)
{
    // Declared first and so destroyed last, after the editors that refer to its modules.
    test::Rig rig;
    Opaque<juce::Component> all;
    all.setLookAndFeel(&common::LookAndFeel::getEditorInstance());
    std::vector<std::unique_ptr<ModuleEditorWrapper>> f;
    // Each editor is held by pointer, so its address stays valid for the parent while the vector
    // grows.
    auto add=[&](ModuleProcessorWrapper& m,int x,int y,int w,int h){ f.push_back(std::make_unique<ModuleEditorWrapper>(m)); all.addAndMakeVisible(*f.back()); f.back()->setBounds(x,y,w,h);};
    add(rig.addSource("KIVAgitation"),0,0,180,180);
    add(rig.addSource("KIVPeak",{{"hold",1},{"repeats",2}}),190,0,216,180);
    add(rig.addSource("KIVControl",{{"smooth",0.2f},{"delay",0.4f},{"loop",0.8f}}),416,0,144,180);
    add(rig.addSource("KIVAgitation",{{"polyadic",0}}),0,190,90,90);
    add(rig.addSource("KIVPeak"),190,190,108,90);
    add(rig.addSource("KIVControl"),416,190,72,90);
    add(rig.addSource("KIVPeak",{{"inf_repeat",1},{"chance",0.5f},{"time",0.3f}}),0,290,300,170);
    add(rig.addUnit("KIVGain",{{"gain",-12},{"muffle",0.7f},{"echo",0.5f}}),570,0,135,450);
    add(rig.addUnit("KIVGain"),416,290,80,150);
    rig.settle();
    // The editors reach 705 across and 460 down, so they all fit.
    test::Window w(all,720,470);
    // Gives timers and pending messages time to run before the picture is taken.
    test::pumpFor(std::chrono::milliseconds(300));
    test::savePng(all, juce::File("/tmp/lead.png"), 2.0f);
}
