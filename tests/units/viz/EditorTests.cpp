/*
 * Drives the open editor of an analysis unit as a user would and checks what it shows, stores and
 * leaves in the undo history. Blocks of a test signal go through the rig while the message loop is
 * pumped, so a reading, a drawn pixel or a trace is polled until it arrives. The spectrogram's
 * levels get the closest look: stored, sent live, recalled, undone, loaded from a patch or given
 * by a host, they must end as the same range. The fixtures keep references into the editor they
 * opened, which hold only as long as that editor does.
 */
#include "units/viz/Editor.h"

#include "../../editor/MainEditorFixture.h"
#include "core/dsp/Notes.h"
#include "support/FakeDialogs.h"
#include "support/Ink.h"
#include "support/OpenUnit.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kiv::viz
{
using namespace test;

namespace
{
/** The open editor runs the analysis thread. */
struct VizEditorThreads : testing::Test, OpenUnit
{
    VizEditorThreads() : OpenUnit (ids::type, {}, 800, 600) {}

    /** Keeps playing until the condition holds. */
    bool playUntil (const Signal& signal, const std::function<bool()>& condition)
    {
        // Each poll renders 7 more blocks before it asks again, so the signal advances only while
        // a test waits for something. The wrapper passes the signal by reference, and any state it
        // carries goes on from one poll to the next.
        return pumpUntil (
            [&]
            {
                rig.renderBlocks (std::cref (signal), 7);
                return condition();
            });
    }

    /** Expects the gesture to change the parameter in a single undo step of this name, and returns what it set. */
    float perform (const juce::String& stepName, const juce::Identifier& id, const std::function<void()>& gesture)
    {
        // With the history emptied first, the list compared below holds nothing but the gesture's
        // own steps: a second step, a missing one or another name fails alike.
        rig.undoManager.clearUndoHistory();
        const auto before = get (id);
        gesture();
        pumpPending();

        const auto after = get (id);
        EXPECT_EQ (rig.undoManager.getUndoDescriptions(), juce::StringArray (stepName));
        // The undo also puts the parameter back for the next gesture in the same test; the value
        // returned was read before it.
        rig.undoManager.undo();
        pumpPending();
        EXPECT_NEAR (get (id), before, 1.0e-4f) << stepName;
        return after;
    }

    /** How opaque the spectrogram is at this frequency, this many pixels above its newest line. */
    int getSpectrogramAlpha (float hertz, int distance)
    {
        auto& spectrogram = find<SpectrogramComponent> (spectrum);
        // Note 16 lies at the left edge and note 136 at the right, so a frequency 30 notes above
        // the left edge is at 30 / 120, a quarter of the width.
        const auto x =
            juce::roundToInt ((hertzToNote (hertz) - 16.0f) / 120.0f * static_cast<float> (spectrum.getWidth()));
        return takePicture (spectrogram).getPixelAt (x, spectrogram.getHeight() - distance).getAlpha();
    }

    Processor& processor = Rig::getProcessor<Processor> (unit);
    OscilloscopeComponent& scope = find<OscilloscopeComponent> (frame);
    SpectrumAnalyzerComponent& spectrum = find<SpectrumAnalyzerComponent> (frame);
};

/** Whether the spectrogram colours between these levels, as closely as the parameters keep them. */
testing::AssertionResult showsLevels (juce::Component& editor, float minDb, float maxDb)
{
    constexpr auto toleranceDb = 1.0e-4f;
    const auto levels = find<SpectrogramComponent> (editor).getRanges();

    if (std::abs (levels.minDb - minDb) < toleranceDb && std::abs (levels.maxDb - maxDb) < toleranceDb)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "the spectrogram shows " << levels.minDb << " to " << levels.maxDb
                                       << " dB, not " << minDb << " to " << maxDb;
}

/** The whole program's editor, with one analysis unit that shows its spectrogram. */
struct VizInProgram : MainEditorFixture
{
    VizInProgram()
    {
        rig.addUnit (ids::type, { { ids::spectrogramToggle, 1.0f } });
        user.yes = false;
        open();
    }

    /** Saves a patch of another program's, as a user would have before. */
    juce::File savePatch (float minDb, float maxDb)
    {
        // A rig of its own leaves the running program untouched until the file is loaded. Both
        // levels are in the name, so the patches of one test get separate files.
        Rig other;
        other.addUnit (ids::type,
                       { { ids::spectrogramToggle, 1.0f }, { ids::spectrumMin, minDb }, { ids::spectrumMax, maxDb } });
        const auto file = folder.getChildFile (juce::String (minDb) + " to " + juce::String (maxDb) + ".kivtools");
        EXPECT_TRUE (other.processor.fileManager.saveStateToFile (file));
        return file;
    }

    TemporaryFolder folder;
    FakeDialogs& user = FakeDialogs::installIn (rig.processor.fileManager);
};
} // namespace

TEST_F (VizEditorThreads, ReadsTheFrequencyTheLevelAndThePeriodOfASine)
{
    set ({ { ids::spectrumSmoothness, 0.0f }, { ids::triggerSource, 0.0f } });

    auto& spectrumHud = find<MeasureHud> (spectrum);
    const auto x = (hertzToNote (1000.0f) - 16.0f) / 120.0f * static_cast<float> (spectrum.getWidth());
    moveMouse ({ spectrumHud, x, 100.0f });
    ASSERT_EQ (spectrumHud.getLines().size(), 3u);
    // A missing readout parses as 0, which is 6.02 away from the target and so keeps the wait
    // going. The target is the level of an amplitude of 0.5: 20 log10 (0.5) = -6.02 dB.
    const auto getLevel = [&]
    { return spectrumHud.getLines()[2].text.fromFirstOccurrenceOf ("Channel 2 = ", false, false).getFloatValue(); };
    EXPECT_TRUE (playUntil (sine (1000.0, 0.5f), [&] { return std::abs (getLevel() + 6.02f) < 0.1f; }))
        << spectrumHud.getLines()[2].text;

    auto& scopeHud = find<MeasureHud> (scope);
    moveMouse (scopeHud);
    ASSERT_EQ (scopeHud.getLines().size(), 5u);
    // One period of 200 Hz lasts 1 / 200 s = 5 ms; the wildcards leave room for decimals.
    EXPECT_TRUE (playUntil (sine (200.0, 0.25f),
                            [&] { return scopeHud.getLines()[4].text.matchesWildcard ("f = 200*Hz (5*ms)", false); }))
        << scopeHud.getLines()[4].text;

    EXPECT_TRUE (playUntil (silence(), [&] { return scopeHud.getLines()[4].text.isEmpty(); }));
}

TEST_F (VizEditorThreads, KeepsALoudSpectrogramFromHidingTheFrequencies)
{
    set ({ { ids::spectrogramToggle, 1.0f }, { ids::spectrumMax, -60.0f } });
    pumpPending();

    // At -6 dB the tone is far above the maximum of -60 dB and gets the full colour. Once row 16
    // is opaque the tone has scrolled past row 7, so the faint pixel expected there comes from a
    // fade towards the newest line, not from a missing tone.
    ASSERT_TRUE (playUntil (sine (200.0, 0.5f), [&] { return getSpectrogramAlpha (200.0f, 16) == 255; }));
    EXPECT_GT (getSpectrogramAlpha (200.0f, 7), 0);
    EXPECT_LT (getSpectrogramAlpha (200.0f, 7), 64);
}

TEST_F (VizEditorThreads, AMinimumRaisedAboveTheMaximumLeavesTheSpectrogramJustBelowTheMaximum)
{
    set ({ { ids::spectrogramToggle, 1.0f }, { ids::spectrumMax, -60.0f } });
    set ({ { ids::spectrumMin, -30.0f } });

    // The axis keeps the crossed levels as they were set; only the spectrogram moves its minimum
    // to 0.01 dB below the maximum.
    const auto& levelAxis = find<XYGraduations> (spectrum).yAxis.getRange();
    EXPECT_EQ (levelAxis.start, -30.0f);
    EXPECT_EQ (levelAxis.end, -60.0f);

    // A tone at -40 dB lies between the two, above the spectrogram's lowest level of -60.01 dB.
    EXPECT_TRUE (playUntil (sine (200.0, 0.01f), [&] { return getSpectrogramAlpha (200.0f, 16) == 255; }));
}

TEST (VizEditorReopened, DrawsTheSpectrogramBetweenTheStoredLevelsWheneverTheyMakeARange)
{
    // Below the default levels, above them, and crossed, which the maximum then decides.
    const std::tuple<float, float, float> cases[] { { -120.0f, -100.0f, -120.0f },
                                                    { 10.0f, 20.0f, 10.0f },
                                                    { -30.0f, -60.0f, -60.01f } };

    for (const auto& [storedMin, storedMax, shownMin] : cases)
    {
        OpenUnit reopened (
            ids::type,
            { { ids::spectrogramToggle, 1.0f }, { ids::spectrumMin, storedMin }, { ids::spectrumMax, storedMax } });
        // The third case stores -30 over -60: the maximum stays, and the minimum becomes -60 -
        // 0.01 = -60.01 dB.
        const auto levels = find<SpectrogramComponent> (reopened.frame).getRanges();
        EXPECT_FLOAT_EQ (levels.minDb, shownMin) << storedMin << " to " << storedMax;
        EXPECT_FLOAT_EQ (levels.maxDb, storedMax) << storedMin << " to " << storedMax;
    }
}

// Each range lies across a default level: the maximum of the first below the default minimum, the minimum of the
// second above the default maximum, so that either of them taken against the other's old value would move.
constexpr std::pair<float, float> rangesAcrossTheDefaults[] { { -120.0f, -100.0f }, { 10.0f, 20.0f } };

TEST (VizEditorRunning, DrawsTheSpectrogramBetweenLevelsThatMakeARangeInWhicheverOrderTheyArrive)
{
    OpenUnit open (ids::type, { { ids::spectrogramToggle, 1.0f } });

    for (const auto& [minDb, maxDb] : rangesAcrossTheDefaults)
    {
        const std::pair<juce::Identifier, float> lowest { ids::spectrumMin, minDb },
            highest { ids::spectrumMax, maxDb };
        // The two levels come together, minimum first, or maximum first. Sent alone, a minimum of
        // 10 dB crosses the old maximum of 0 dB and must still be 10 once the 20 arrives; a
        // maximum of -100 dB likewise falls below the old minimum of -96.
        const std::vector<Values> arrivals[] { { { lowest, highest } },
                                               { { lowest }, { highest } },
                                               { { highest }, { lowest } } };

        for (const auto& messages : arrivals)
        {
            // Without this reset, the second and third order would find the range already in
            // place.
            open.set ({ { ids::spectrumMin, -96.0f }, { ids::spectrumMax, 0.0f } });
            EXPECT_TRUE (showsLevels (open.frame, -96.0f, 0.0f)) << "back from " << minDb << " to " << maxDb;

            for (const auto& message : messages)
                open.set (message);

            EXPECT_TRUE (showsLevels (open.frame, minDb, maxDb)) << "in " << messages.size() << " messages";
        }
    }
}

TEST (VizEditorRunning, ARecallAndItsUndoDrawTheSpectrogramBetweenTheLevelsTheyBringBack)
{
    OpenUnit open (ids::type, { { ids::spectrogramToggle, 1.0f } });
    Rig::set (open.rig.processor, common::mainIds::morphTime, 0.0f);
    auto& snapshots = open.unit.getSnapshotController();
    const auto& levelAxis = find<XYGraduations> (open.frame).yAxis;

    // Storing selects the slot, which the sound then recalls.
    const auto store = [&] (int slot, float minDb, float maxDb)
    {
        open.set ({ { ids::spectrumMin, minDb }, { ids::spectrumMax, maxDb } });
        snapshots.writeSnapshot (slot);
        open.settle();
    };

    // The sound recalls, and the editor hears of it later; the axis takes the stored levels as they are.
    const auto expectLevels = [&] (const std::function<void()>& change, float minDb, float maxDb)
    {
        change();
        open.rig.settle();
        // The axis matching the recalled parameter exactly is the sign that the editor has caught
        // up. Looking at the spectrogram sooner could find the old range.
        ASSERT_TRUE (pumpUntil ([&] { return levelAxis.getRange().start == open.get (ids::spectrumMin); }));
        EXPECT_TRUE (showsLevels (open.frame, minDb, maxDb));
    };
    const auto undo = [&] { open.rig.undoManager.undo(); };

    // Slot 1 is stored last, so the levels start at 10 and 20 dB. Recalling 0 and then 1 makes two
    // steps: the first undo returns to the levels of slot 0, the second to the 10 and 20 dB from
    // before either recall.
    store (0, -120.0f, -100.0f);
    store (1, 10.0f, 20.0f);

    expectLevels ([&] { snapshots.loadSnapshot (0); }, -120.0f, -100.0f);
    expectLevels ([&] { snapshots.loadSnapshot (1); }, 10.0f, 20.0f);
    expectLevels (undo, -120.0f, -100.0f);
    expectLevels (undo, 10.0f, 20.0f);
}

TEST_F (VizInProgram, APatchOpenedOrAHostStateGivenWhileItRunsDrawsTheSpectrogramBetweenItsLevels)
{
    // Either way the unit's editor is built at the default levels before the stored ones reach it.
    for (const auto& [minDb, maxDb] : rangesAcrossTheDefaults)
    {
        rig.processor.fileManager.loadStateFromFile (savePatch (minDb, maxDb));
        rig.settle();
        pumpPending();
        // The spectrogram is searched for afresh from the shell, because loading builds a new
        // editor for the unit and a reference from before would dangle.
        EXPECT_TRUE (showsLevels (*shell, minDb, maxDb)) << "opened";
    }

    for (const auto& [minDb, maxDb] : rangesAcrossTheDefaults)
    {
        reload ({ { ids::spectrumMin, minDb }, { ids::spectrumMax, maxDb } });
        EXPECT_TRUE (showsLevels (*shell, minDb, maxDb)) << "given by a host";
    }
}

TEST_F (VizEditorThreads, HoldsATraceStillWithEveryTrigger)
{
    const auto tone = sine (317.0, 0.25f);
    const auto& waveform = find<ScopeWaveformComponent> (scope);

    for (const auto source : { TriggerSource::autocorrelation, TriggerSource::frequency, TriggerSource::risingEdge })
    {
        set ({ { ids::triggerSource, static_cast<float> (source) }, { ids::triggerFrequency, 317.0f } });
        // The measured period counts samples at 12 kHz, a quarter of the 48 kHz played: 12000 /
        // 317 = 37.855. Being within 0.003 of that is an error of about 0.025 Hz.
        ASSERT_TRUE (playUntil (
            tone, [&] { return std::abs (processor.scopeTrigger.period.get() - 12000.0f / 317.0f) < 0.003f; }));

        rig.render (std::cref (tone), 0.1);
        const auto first = *waveform.getEntryValue (1, 50.0f, 100.0f);

        for (int look = 0; look < 10; ++look)
        {
            // A stretch of 23 blocks is not a whole number of the tone's periods, so the looks
            // catch the tone at different phases, and a trace drawn without a trigger would
            // wander.
            rig.renderBlocks (std::cref (tone), 23);
            EXPECT_NEAR (*waveform.getEntryValue (1, 50.0f, 100.0f), first, 0.06f) << static_cast<int> (source);
        }
    }
}

TEST_F (VizEditorThreads, PutsEqualChannelsInTheCentreAndRestsInSilence)
{
    auto& meter = find<CorrelationMeterComponent> (frame);
    const auto centre = meter.getLocalBounds().getCentre();
    const auto getCentreAlpha = [&] { return takePicture (meter).getPixelAt (centre.x + 2, centre.y + 2).getAlpha(); };

    EXPECT_TRUE (playUntil (sine (1000.0, 0.5f), [&] { return getCentreAlpha() > 200; }));
    EXPECT_TRUE (playUntil (silence(), [&] { return getCentreAlpha() == 0; }));

    auto& repaints = RepaintCounter::attachTo (*frame.getModuleEditor());
    auto quietTicks = 0;
    // Reading and clearing the count every 50 ms makes any repaint start the tally again, so five
    // quiet ticks are about 250 ms without one. Silence goes on playing meanwhile: the editor must
    // come to rest while audio still runs.
    juce::TimedCallback ticker ([&] { quietTicks = std::exchange (repaints.count, 0) == 0 ? quietTicks + 1 : 0; });
    ticker.startTimer (50);
    EXPECT_TRUE (playUntil (silence(), [&] { return quietTicks >= 5; }));
}

TEST_F (VizEditorThreads, MakesOneNamedUndoStepOfEachGesture)
{
    set ({ { ids::triggerSource, 2.0f }, { ids::scopeHRange, 2.0f }, { ids::spectrumFRange, 60.0f } });

    // The threshold line runs through the scope's centre, where a drag moves it; 40 pixels higher
    // a drag zooms instead.
    const auto onLine = Place (scope);
    const auto inScope = onLine.movedBy (0, -40), inSpectrum = Place (spectrum);
    const auto scopeWidth = static_cast<float> (scope.getWidth()), scopeHeight = static_cast<float> (scope.getHeight());

    // With a range of 2 across the scope, 100 pixels are worth 2 * 100 / width.
    EXPECT_NEAR (perform ("zoom oscilloscope", ids::scopeHOffset, [&] { drag (inScope, inScope.movedBy (100, 0)); }),
                 200.0f / scopeWidth, 0.01f);
    EXPECT_NEAR (perform ("reset zoom of oscilloscope", ids::scopeHRange, [&] { doubleClick (inScope); }), 0.025f,
                 1.0e-5f);
    EXPECT_LT (perform ("zoom spectrum", ids::spectrumFRange, [&] { drag (inSpectrum, inSpectrum.movedBy (0, 60)); }),
               55.0f);

    const auto thresholdName = processor.document.getParameter (ids::triggerThreshold).getQualifiedName();
    // The whole height covers 2 / 0.75 = 2.67 of threshold, so in a scope 400 pixels high the 30
    // pixels upwards would make 30 * 2 / 0.75 / 400 = 0.2.
    EXPECT_NEAR (
        perform ("move " + thresholdName, ids::triggerThreshold, [&] { drag (onLine, onLine.movedBy (0, -30)); }),
        30.0f * 2.0f / 0.75f / scopeHeight, 0.001f);

    EXPECT_NEAR (perform ("scroll spectrum", ids::spectrumMax, [&] { turnWheel (inSpectrum, 0.2f, alt); }), -7.2f,
                 0.01f);

    const auto dragBar = [&]
    {
        // The pointer enters the scope before the bar is looked up and grabbed. The thumb is
        // caught near the right end, where an offset of 0 leaves it, and pulling it left by 0.3 of
        // the bar raises the offset to about 3.
        moveMouse (inScope);
        auto& bar = find<juce::ScrollBar> (scope);
        const Place thumb (bar, static_cast<float> (bar.getWidth()) * 0.9f, 5.0f);
        drag (thumb, thumb.movedBy (-0.3f * static_cast<float> (bar.getWidth()), 0));
    };
    EXPECT_NEAR (perform ("scroll oscilloscope", ids::scopeHOffset, dragBar), 3.0f, 0.2f);

    // The last gesture was undone, so there is nothing to undo unless the plain wheel adds a step.
    turnWheel (inScope, 0.2f);
    EXPECT_FALSE (rig.undoManager.canUndo());
}

TEST_F (VizEditorThreads, ReopensPausedAndWithItsBarsWhereTheyWere)
{
    EXPECT_EQ (processor.document.getProperty (ids::spectrumSeparatorPosition).toString(), "70");
    EXPECT_EQ (processor.document.getProperty (ids::mainSeparatorPosition).toString(), "54%");

    rig.processor.document.setModified (false);
    rig.undoManager.clearUndoHistory();

    // A snapshot recalled by a wire may hold no position: the bar goes home, and the patch keeps no unsaved change.
    processor.document.setProperty (ids::mainSeparatorPosition, "");
    pumpPending();
    EXPECT_EQ (processor.document.getProperty (ids::mainSeparatorPosition).toString(), "54%");
    EXPECT_FALSE (rig.processor.fileManager.isModified());

    const Place bar (scope, -4.0f, 50.0f);
    drag (bar, bar.movedBy (-100, 0));
    EXPECT_NE (processor.document.getProperty (ids::scopeSeparatorPosition).toString(), "40%");
    EXPECT_TRUE (rig.processor.fileManager.isModified());
    // Moving a bar counts as an unsaved change, yet it makes no undo step.
    EXPECT_FALSE (rig.undoManager.canUndo());

    // The keys are left to a host unless the program runs standalone, so the test poses as that;
    // the setter puts the old type back at the end.
    const juce::ScopedValueSetter standalone (juce::PluginHostType::jucePlugInClientCurrentWrapperType,
                                              juce::AudioProcessor::wrapperType_Standalone);
    click (scope);
    moveMouse (spectrum);
    EXPECT_FALSE (pressKey (juce::KeyPress::spaceKey, shift));
    EXPECT_TRUE (pressKey (juce::KeyPress::spaceKey));
    EXPECT_TRUE (processor.isPaused());

    // A second editor on the same unit must take its layout and pause state from the unit. It gets
    // the same 800 by 600 so that the widths can be compared.
    ModuleEditorWrapper reopened (unit);
    reopened.setSize (800, 600);
    EXPECT_EQ (find<OscilloscopeComponent> (reopened).getWidth(), scope.getWidth());
    EXPECT_TRUE (find<Button> (reopened, "Pause").getToggleState());

    click (find<Button> (frame, "Pause"));
    EXPECT_FALSE (processor.isPaused());
}

TEST (VizEditorUnderAudioThreads, OpensChangesAndCloses)
{
    Rig rig;
    auto& unit = rig.addUnit (ids::type, { { ids::triggerSource, 0.0f } });
    const Rig::AudioThread audio (rig);

    for (int round = 0; round < 4; ++round)
    {
        ModuleEditorWrapper frame (unit);
        const Window window (frame, 400, 300);

        for (int step = 0; step < 4; ++step)
        {
            // The spectrogram toggles with each step, while the FFT size changes every second one:
            // round 0 uses 0, 0, 1, 1 and round 2 uses 2, 2, 0, 0.
            Rig::set (unit, { { ids::spectrogramToggle, static_cast<float> (step % 2) },
                              { ids::fftSize, static_cast<float> ((round + step / 2) % 3) },
                              { ids::spectrumMin, -100.0f + static_cast<float> (step) } });
            frame.setSize (400 - 100 * step, 300 - 60 * step);
            audio.waitForBlocks (64);
            pumpFor (std::chrono::milliseconds (40));
            // Nothing is asserted here; the test passes if painting, resizing and closing survive
            // alongside the audio.
            takePicture (frame);
        }
    }
}
} // namespace kiv::viz
