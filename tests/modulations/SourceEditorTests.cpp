/*
 * Exercises the editors of three modulation source types by adding a source to a test rig,
 * wrapping it in a ModuleEditorWrapper and searching that frame for the part to check. The preview
 * is judged by its pixels, the time axis by the text it writes and the trigger by the value of the
 * source's parameter. Each case builds its own rig, so nothing carries over from one source type
 * to the next.
 */
#include "modulations/peak/Editor.h"
#include "support/Gui.h"
#include "support/Rig.h"
#include "widgets/ModuleEditorWrapper.h"
#include "widgets/graduations/GraduationLayout.h"

#include <gtest/gtest.h>

namespace kiv
{
namespace
{
// Walks over the size of a and stops at the first difference, so both images should have the same
// size, as two pictures of one preview do.
bool haveSamePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace

TEST (SourceEditors, ThePreviewFollowsEveryParameterThatShapesIt)
{
    // The changes within a case pile up, so each is judged with those before it in force. In the
    // KIVPeak case, for example, chance drops to 0 after inf_repeat has been switched on.
    const std::pair<const char*, test::Values> cases[] {
        { "KIVAgitation",
          { { "freq", 3.0f },
            { "amp", 0.5f },
            { "ease", 0.7f },
            { "periodicity", 1.0f },
            { "slant", 0.5f },
            { "jitter", 1.0f },
            { "polyadic", 0.0f } } },
        { "KIVPeak",
          { { "time", 2.0f },
            { "slant", 0.5f },
            { "amplitude", 0.6f },
            { "delay", 0.5f },
            { "repeats", 3.0f },
            { "ease", 1.0f },
            { "hold", 1.0f },
            { "inf_repeat", 1.0f },
            { "chance", 0.0f },
            { "polyadic", 0.0f } } },
        { "KIVControl", { { "smooth", 0.5f }, { "skew", 0.8f }, { "delay", 0.5f }, { "loop", 0.9f } } },
    };

    for (const auto& [type, changes] : cases)
    {
        test::Rig rig;
        auto& source = rig.addSource (type);
        ModuleEditorWrapper frame (source);
        const test::Window window (frame, 200, 180);
        auto& preview = test::find<CurvePreview> (frame);

        for (const auto& [id, value] : changes)
        {
            // The picture is taken anew before each change, so a difference can only come from the
            // parameter set just below.
            const auto before = test::takePicture (preview);
            rig.set (source, id, value);
            test::pumpPending();
            EXPECT_FALSE (haveSamePixels (before, test::takePicture (preview))) << type << " " << id.toString();
        }
    }
}

TEST (SourceEditors, EachPreviewNumbersItsTimeAxisWithItsOwnTolerance)
{
    // Five hundred-thousandths of a millisecond over: only a tolerance of 0 writes them out.
    constexpr auto seconds = 0.00100005f;
    // 0.00100005 s is 1.00005 ms. None of the expected texts shows the final 5, but the KIVControl
    // axis keeps two decimals where the others drop them.
    const std::pair<const char*, const char*> cases[] { { "KIVAgitation", "1 ms" },
                                                        { "KIVPeak", "1 ms" },
                                                        { "KIVControl", "1.00 ms" } };

    for (const auto& [type, text] : cases)
    {
        test::Rig rig;
        ModuleEditorWrapper frame (rig.addSource (type));
        const auto& timeAxis = test::find<XYGraduations> (frame).xAxis;
        EXPECT_EQ (timeAxis.getSettings().text.toText (seconds), text) << type;
    }
}

TEST (SourceEditors, TheControlPreviewNumbersItsTimeAxisWithoutStrayDecimals)
{
    // Each tick is a whole number of a float step such as 0.01, which tolerance 0 would write out in full.
    const std::pair<test::Values, std::string> cases[] {
        { {}, "20 ms|40 ms|60 ms|80 ms|100 ms|120 ms|140 ms|160 ms|180 ms" },
        { { { "delay", 0.3f } }, "20 ms|80 ms|140 ms|220 ms|300 ms|380 ms|450 ms|520 ms|600 ms|680 ms|750 ms" },
        { { { "delay", 1.3f } }, "200 ms|500 ms|800 ms|1 s|1.2 s|1.4 s|1.6 s|1.8 s|2 s|2.2 s|2.4 s|2.6 s" },
    };

    for (const auto& [values, labels] : cases)
    {
        test::Rig rig;
        ModuleEditorWrapper frame (rig.addSource ("KIVControl", values));
        // The expected labels belong to this size. The window comes before the layout, which reads
        // the axis of a frame that already has its bounds.
        const test::Window window (frame, 400, 250);
        juce::StringArray texts;

        for (const auto& number : GraduationLayout (test::find<XYGraduations> (frame).xAxis).numbers)
            texts.add (number.text);

        EXPECT_EQ (texts.joinIntoString ("|").toStdString(), labels);
    }
}

TEST (SourceEditors, TheMouseAndTheSpaceBarHoldThePeaksTrigger)
{
    test::Rig rig;
    auto& source = rig.addSource ("KIVPeak");
    // Reads the parameter rather than the look of the button, so it shows that the input has
    // reached the source.
    const auto isTriggered = [&] { return rig.get (source, "trigger") > 0.0f; };

    ModuleEditorWrapper frame (source);
    const test::Window window (frame, 220, 180);
    auto& editor = test::find<peak::Editor> (frame);

    test::pressMouse (test::find<Button> (editor, "Trigger"));
    EXPECT_TRUE (isTriggered());
    test::releaseMouse();
    EXPECT_TRUE (test::pumpUntil ([&] { return ! isTriggered(); }));

    auto spaceIsDown = false;
    // Replaces the query for the real key with a local flag, so the test needs no keyboard. The
    // flag has to change before appKeyStateChanged, which only tells the editor that some key has
    // moved.
    editor.getSpaceBar().isDown = [&] { return spaceIsDown; };
    editor.grabKeyboardFocus();

    // Ends on true so that the space bar still counts as held when the focus is taken away.
    for (const auto isDown : { true, false, true })
    {
        spaceIsDown = isDown;
        editor.appKeyStateChanged (isDown);
        test::pumpPending();
        EXPECT_EQ (isTriggered(), isDown);
    }

    // spaceIsDown is still true here, so it is the loss of focus that has to let go of the
    // trigger.
    juce::Component::unfocusAllComponents();
    EXPECT_TRUE (test::pumpUntil ([&] { return ! isTriggered(); }));
}
} // namespace kiv
