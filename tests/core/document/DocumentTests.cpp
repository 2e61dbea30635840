/*
 * Checks how a module document saves, loads, undoes and reports changes to its parameters and
 * properties. Each test gets a fresh patch from the fixture, changes it by an edit, a load or a
 * host's call, and then compares the saved XML text or the values with what they were. The
 * fixture's document and undo manager both belong to that patch. Deferred notifications arrive
 * only when messages are pumped, so tests that depend on them pump before they check.
 */
#include "core/document/ParameterListener.h"
#include "support/BarePatch.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

namespace kiv
{
struct Documents : testing::Test
{
    std::string save() { return document.getState().toXmlString().toStdString(); }
    // The returned error converts to true when the load was refused, so a load that should succeed
    // is wrapped in ASSERT_FALSE.
    Error load (const juce::String& xml) { return document.loadState (juce::ValueTree::fromXml (xml)); }

    test::BarePatch patch;
    // Both references point into patch, so they must be declared after it: members are initialised
    // in the order of their declaration.
    ModuleDocument& document = patch.document;
    juce::UndoManager& undo = patch.globals.undoManager;
};

TEST_F (Documents, EditsSurviveSavingAndAreUndoneOneByOne)
{
    const auto untouched = save();

    for (auto* parameter : document.getParameters())
        patch.edit (*parameter, parameter->toReal (0.87f));

    // Keeps the property change out of the transaction of the last parameter edit.
    undo.beginNewTransaction();
    document.getPropertyAsValue ("view") = 2;
    patch["gain"].getLockValue() = true;
    document.toggleLocked ("Bare");
    EXPECT_EQ (undo.getUndoDescription(), "lock Bare");

    test::BarePatch other;
    ASSERT_FALSE (other.document.loadState (juce::ValueTree::fromXml (save())));
    EXPECT_EQ (other.document.getState().toXmlString().toStdString(), save());
    EXPECT_TRUE (other["gain"].isLocked() && other.document.isLocked());

    // No block has run in the other patch, so its smoothed values must already stand at the loaded
    // ones rather than glide there.
    for (const auto* parameter : document.getParameters())
        EXPECT_NEAR (other[parameter->getIdentifier()].getSmoothedValue(), parameter->getValue(), 1.0e-6f);

    // undo() returns false once the history is empty, which ends the loop with the locks, the
    // property and the edits all taken back.
    while (undo.undo())
        continue;

    EXPECT_EQ (save(), untouched);
    EXPECT_FALSE (patch["gain"].isLocked() || document.isLocked());

    for (const auto* parameter : document.getParameters())
        EXPECT_EQ (parameter->getValue(), parameter->getDefaultValue());
}

TEST_F (Documents, LoadingIsLenientAboutValuesAndStrictAboutTheType)
{
    // The XML below doesn't mention shift, so this edit shows that a load resets absent parameters
    // to their defaults instead of leaving them alone.
    patch.edit (patch["shift"], 5.0f);

    // Bad entries don't fail the load. 1e30 is limited to 12, "nan" and "3x" give the default, the
    // first of two pitch entries wins with 60, and unknown or empty elements are skipped.
    ASSERT_FALSE (
        load (R"(<Bare><PARAM id="gain" value="1e30"/><PARAM id="mix" value="nan"/><PARAM id="time" value="3x"/>
                           <PARAM id="pitch" value="60"/><PARAM id="pitch" value="30"/><PARAM id="gone" value="1"/><PARAM/>
                           <PARAM id="ratio"><MODULATION source="3"/></PARAM><DATA id="view"/><Future/></Bare>)"));

    EXPECT_EQ (patch["gain"].getRealValue(), 12.0f);
    EXPECT_NEAR (patch["pitch"].getRealValue(), 60.0f, 0.001f);
    EXPECT_EQ (document.getProperty ("view"), juce::var (1));
    // A nan that got into the state would be written out again by the next save.
    EXPECT_EQ (save().find ("nan"), std::string::npos);

    for (const auto* id : { "mix", "time", "shift", "ratio" })
        EXPECT_EQ (patch[id].getValue(), patch[id].getDefaultValue()) << id;

    const auto loaded = save();
    // A root of another type is refused before anything changes, so the text saved afterwards is
    // the same.
    EXPECT_TRUE (load ("<Other/>"));
    EXPECT_EQ (save(), loaded);
}

TEST_F (Documents, ValuesStayBoundAcrossLoadsAndOutliveTheDocument)
{
    juce::Value view;

    {
        test::BarePatch other;
        // referTo shares the document's own value source. The load below must therefore update
        // that source in place, as a replaced one would leave view at its old value.
        view.referTo (other.document.getPropertyAsValue ("view"));
        const auto lock = other["mix"].getLockValue();

        other.document.loadState (
            juce::ValueTree::fromXml (R"(<Bare><DATA id="view" value="7"/><PARAM id="mix" locked="1"/></Bare>)"));
        EXPECT_EQ (static_cast<int> (view.getValue()), 7);
        EXPECT_TRUE (static_cast<bool> (lock.getValue()));
    }

    // The document is gone by now, so the 3 is not kept and the value reads back as void.
    view = 3;
    EXPECT_TRUE (view.getValue().isVoid());
}

TEST_F (Documents, OnlyEditsLeaveUnsavedChanges)
{
    document.getViewPropertyAsValue ("view") = 5;
    // Blocks and messages run first, so that a late notification would have its chance to mark the
    // document as modified.
    patch.run (10);
    test::pumpPending();
    EXPECT_FALSE (document.isModified() || undo.canUndo());

    // Unlike the view property above, this one counts as an unsaved change, yet it still makes no
    // undo step.
    document.getDividerPropertyAsValue ("view") = 6;
    EXPECT_EQ (int (document.getProperty ("view")), 6);
    EXPECT_TRUE (document.isModified());
    EXPECT_FALSE (undo.canUndo());

    load (save());
    EXPECT_FALSE (document.isModified());
    EXPECT_EQ (int (document.getProperty ("view")), 6);

    patch.edit (patch["mix"], 1.0f);
    EXPECT_TRUE (document.isModified());

    load (save());
    EXPECT_FALSE (document.isModified());
}

TEST_F (Documents, AHostsChangesAreStoredButNotUndoable)
{
    document.exposeToHost();
    patch["mix"].setValueNotifyingHost (0.75f);
    EXPECT_FALSE (undo.canUndo());
    EXPECT_NE (save().find (R"(id="mix" value="0.75")"), std::string::npos);

    // Undoing the edit must return to the host's 0.75, not to the default of 0.5, though the
    // host's change is no undo step itself.
    patch.edit (patch["mix"], 0.1f);
    undo.undo();
    EXPECT_EQ (patch["mix"].getValue(), 0.75f);
}

TEST_F (Documents, ListenersHearTheFirstValueAndMovesOnTheAudioSide)
{
    std::vector<float> direct, deferred;
    const ParameterListener directListener (document, { { "mix", [&] (float value) { direct.push_back (value); } } });
    const AsyncParameterListener deferredListener (document,
                                                   { { "mix", [&] (float value) { deferred.push_back (value); } } });

    // Both edits come before the pump, so the direct listener hears 0 and 0.25 while the deferred
    // one hears only the last, 0.25. The leading 0.5 is the value that each was given at the
    // start.
    patch.edit (patch["mix"], 0.0f);
    patch.edit (patch["mix"], 0.25f);
    test::pumpPending();
    EXPECT_EQ (direct, (std::vector { 0.5f, 0.0f, 0.25f }));
    EXPECT_EQ (deferred, (std::vector { 0.5f, 0.25f }));

    // This change reaches the listeners by way of the blocks that run next, so the test waits for
    // it instead of expecting it at once.
    patch["mix"].recall (1.0f, 0.5f);
    patch.run (2);
    EXPECT_TRUE (test::pumpUntil ([&] { return direct.back() == 1.0f && deferred.back() == 1.0f; }));
}
} // namespace kiv
