/*
 * Drives the play unit's editor with mouse gestures and stored view properties, then checks what
 * the sample overview shows. A loaded tone is the starting point of each test; gestures go in
 * through places on the content, and the results come back as the region in pixels, the view in
 * seconds and the playhead marks. The expected numbers rest on a tone of 2 s drawn 800 px wide, so
 * that 400 px are 1 s while the whole sample is in view.
 */
#include "units/play/EditorRig.h"

namespace kiv::play
{
namespace
{
struct PlayOverview : EditorRig
{
    PlayOverview() { loadTone(); }

    void setRegion (float position, float duration)
    {
        set ({ { ids::regionPosition, position }, { ids::regionDuration, duration } });
        pumpPending();
    }

    // Takes vars rather than numbers so that a test can store what a damaged patch might hold,
    // such as the string "nan".
    void storeView (const juce::var& range, const juce::var& offset)
    {
        processor.document.setProperty (ids::visibleRange, range);
        processor.document.setProperty (ids::visibleOffset, offset);
        pumpPending();
    }

    template <typename Number>
    static testing::AssertionResult spans (juce::Range<Number> range, double start, double end, double tolerance)
    {
        // A NaN fails both comparisons, so a view that is not a number counts as a mismatch.
        if (std::abs (range.getStart() - start) <= tolerance && std::abs (range.getEnd() - end) <= tolerance)
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << "it spans " << range.getStart() << " to " << range.getEnd();
    }

    auto regionIs (double startX, double endX) { return spans (content().getRegionInPixels(), startX, endX, 0.1); }
    auto viewIs (double start, double end) { return spans (content().getView(), start, end, 0.001); }

    Place at (float x, float y = 60.0f) { return { content(), x, y }; }
    RegionSelector& selector() { return find<RegionSelector> (*frame); }
};

TEST_F (PlayOverview, TheBeamMovesAndResizesTheRegionInsideTheSample)
{
    setRegion (0.5f, 0.25f);

    pressMouse (at (400, 6));
    // 390 px to the right would put the region at 690 to 890, so it stops at 600 to 800. The
    // surplus is dropped: 40 px back give 560 to 760.
    moveMouse (at (790, 6));
    EXPECT_TRUE (regionIs (600, 800));

    moveMouse (at (750, 6));
    EXPECT_TRUE (regionIs (560, 760)) << "the way back begins at once";

    // With shift, 100 px move the region by only 5. The event that changes the modifier moves it
    // by no whole pixel, or the result would be off by more than the tolerance of 0.1.
    moveMouse (at (749, 6), shift);
    moveMouse (at (649, 6), shift);
    EXPECT_TRUE (regionIs (555, 755));

    moveMouse (at (650, 6));
    // 100 px down halve the width from 200 to 100 around the centre at 655.
    moveMouse (at (650, 106));
    releaseMouse();
    EXPECT_TRUE (regionIs (605, 705));

    EXPECT_EQ (rig.undoManager.getUndoDescription(), "drag play region");
    // A single undo takes back the moves and the resize, since the whole gesture is one step.
    rig.undoManager.undo();
    pumpPending();
    EXPECT_TRUE (regionIs (300, 500));

    doubleClick (selector().beam);
    EXPECT_TRUE (regionIs (0, 800));
}

TEST_F (PlayOverview, AHandleMovesItsEdgeAndPushesTheOther)
{
    setRegion (0.5f, 0.25f);

    // The press is 2 px beside the edge at 300, and that distance is kept: the edge lands on 200,
    // not on 202.
    drag (at (302), at (202));
    EXPECT_TRUE (regionIs (200, 500));

    // The end goes from 500 to 100 and takes the beginning at 200 along, which leaves an empty
    // region rather than a reversed one.
    drag (at (499), at (99));
    EXPECT_TRUE (regionIs (100, 100));

    setRegion (0.5f, 0.25f);
    doubleClick (selector().beginHandle);
    EXPECT_TRUE (regionIs (0, 500));
}

TEST_F (PlayOverview, AnAltDragSetsTheRegionAndLeavesTheView)
{
    storeView (1.0, 0.5);
    // In this view 800 px are 1 s, so 200 and 600 px are 0.75 and 1.25 s: a quarter of the sample
    // around its middle. Dragging backwards gives the same region.
    drag (at (600), at (200, 90), alt);

    EXPECT_TRUE (viewIs (0.5, 1.5));
    EXPECT_NEAR (get (ids::regionPosition), 0.5f, 0.001f);
    EXPECT_NEAR (get (ids::regionDuration), 0.25f, 0.001f);

    rig.undoManager.undo();
    EXPECT_EQ (get (ids::regionDuration), 1.0f);
    EXPECT_TRUE (getPath().endsWith ("tone.wav"));
}

TEST_F (PlayOverview, ZoomsAndPansAndRemembersIt)
{
    // 400 px down shorten the view from 2 s to 0.5 s, while the second under the mouse, 1.0, stays
    // where it is.
    drag (at (400, 20), at (400, 420));
    EXPECT_TRUE (viewIs (0.75, 1.25));

    openEditor();
    EXPECT_TRUE (viewIs (0.75, 1.25));

    turnWheel (at (400), 0.0f, 0, 1.0f);
    turnWheel (at (400), 0.0f, alt, 1.0f);
    EXPECT_TRUE (viewIs (0.55, 1.05));

    // Far more than there is room for: the view stops at the start and keeps its length.
    turnWheel (at (400), 0.0f, alt, 50.0f);
    EXPECT_TRUE (viewIs (0.0, 0.5));

    auto& bar = find<juce::ScrollBar> (content());
    drag ({ bar, 100.0f, 5.0f }, { bar, 795.0f, 5.0f });
    EXPECT_TRUE (viewIs (1.5, 2.0));

    doubleClick (at (400));
    EXPECT_TRUE (viewIs (0.0, 2.0));
}

TEST_F (PlayOverview, ShowsAPartOfTheSampleWhateverThePatchSays)
{
    struct Case
    {
        juce::var range, offset;
        double start, end;
    };

    setRegion (0.5f, 0.5f);
    set ({ { ids::fade, 1.0f } });
    rig.settle();

    // The offset is counted back from the end of the sample: a range of 0.5 with an offset of -7
    // would end at 9 s, so the view is pushed back to 1.5 to 2.0. A range that is no positive
    // finite number shows everything.
    for (const auto& [range, offset, start, end] :
         std::initializer_list<Case> { { "nan", 0.0, 0.0, 2.0 },
                                       { 1.0, std::numeric_limits<double>::infinity(), 0.0, 2.0 },
                                       { -1.0, 0.5, 0.0, 2.0 },
                                       { 1.0e300, 1.0, 0.0, 2.0 },
                                       { 0.5, 1.0e30, 0.0, 0.5 },
                                       { 0.5, -7.0, 1.5, 2.0 },
                                       { 1.0e-300, 1.0, 1.0, 1.0 } })
    {
        SCOPED_TRACE (range.toString() + ", " + offset.toString());
        storeView (range, offset);
        openEditor();
        takePicture (*frame);
        EXPECT_TRUE (viewIs (start, end));

        // One pixel of zoom may shift the view slightly, hence the wider tolerance; it must not
        // throw an empty or clamped view elsewhere.
        drag (at (400), at (400, 61));
        EXPECT_TRUE (spans (content().getView(), start, end, 0.01));
    }
}

TEST_F (PlayOverview, SurvivesANewSampleInTheMiddleOfADrag)
{
    pressMouse (selector().beam);
    moveMouse (at (400, 80));
    // The sample is replaced while the button is still down, so the release ends a drag that began
    // on the old one.
    loadRamp();
    releaseMouse();

    drag (at (200), at (600), alt);
    EXPECT_TRUE (regionIs (200, 600));
}

TEST_F (PlayOverview, MarksWhereThePlayheadsAre)
{
    const auto shows = [] (PlayheadMarks& layer, size_t numMarks, float x)
    {
        return pumpUntil (
            [&]
            {
                return layer.getMarks().size() == numMarks
                       && std::all_of (layer.getMarks().begin(), layer.getMarks().end(), [x] (const auto& mark)
                                       { return std::abs (mark.bounds.getCentreX() - x) < 2.0f; });
            });
    };

    auto& inOverview = find<PlayheadMarks> (content());
    auto& inField = find<PlayheadMarks> (find<CursorArea> (*frame));
    find<Cursors> (*frame).selection.deselectAll();

    setRegion (0.5f, 0.5f);
    rig.settle();
    EXPECT_TRUE (shows (inOverview, 1, 200.0f));

    setPlaying (true);
    // The region of 1 s begins at 200 px. Half a second later the marks stand 200 px further on in
    // the overview, and halfway across the field.
    rig.render (silence(), 0.5);
    EXPECT_TRUE (shows (inOverview, 2, 400.0f));
    EXPECT_TRUE (shows (inField, 1, static_cast<float> (inField.getWidth()) / 2.0f));

    set ({ { ids::active[0], 0.0f } });
    // With no marks all_of holds for any x, so the 0 here has no meaning.
    EXPECT_TRUE (shows (inOverview, 0, 0.0f));
}
} // namespace
} // namespace kiv::play
