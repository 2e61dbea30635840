/*
 * Listens to its member sliders and repeats their events on the other members' parameters. When a
 * drag starts, the others become followers with a fixed offset to the dragged slider, and the
 * drag, elastic and end events reach just those followers. Setting, resetting, locking and
 * randomizing need no such state and go straight to the others. Wheel steps bring no start or end,
 * so each member opens its own gesture at the first step and lets a timed one close it.
 */
#include "widgets/cursors/SliderGroup.h"

#include "core/modulation/ModulatedParameter.h"
#include "core/parameters/AutoGesture.h"

namespace kiv
{
// A slider's state within the group. The destructor stops following, so a gesture that is open on
// the parameter gets closed when a member is removed or the group goes.
struct SliderGroup::GroupMember : Nocopy
{
    explicit GroupMember (Slider& memberSlider) : slider (memberSlider) {}
    ~GroupMember() { stopFollowing(); }

    void startFollowing (const Slider& newLeader, float leaderPosition)
    {
        // Ends what an earlier leader began, so that begin and end calls stay paired.
        stopFollowing();
        leader = &newLeader;
        // With the leader at 0.5 and this parameter at 0.7 the offset is 0.2. A leader at 0.9 asks
        // for 1.1, which set limits to 1, but the offset stays, so the distance is back once the
        // leader returns to 0.6.
        offset = parameter.getValue() - leaderPosition;
        parameter.beginChangeGesture();
    }

    void stopFollowing()
    {
        // The wheel gesture has a callback that leads back into this method. The exchange below
        // lets just one of the nested calls end the parameter's gesture.
        wheelGesture.finish();

        if (std::exchange (leader, nullptr) == nullptr)
            return;

        parameter.endChangeGesture();
        parameter.stopElastic();
    }

    void follow (float leaderPosition) { set (leaderPosition + offset); }

    void followWheel (const Slider& turned, float positionBefore, float positionAfter)
    {
        // Only the first step starts following, and it measures from the position before it. If
        // the leader goes from 0.5 to 0.6, a parameter at 0.3 gets the offset -0.2 and moves to
        // 0.4; measured from 0.6 it would stay at 0.3.
        if (leader != &turned)
            startFollowing (turned, positionBefore);

        wheelGesture.step (positionAfter);
    }

    void setAsGesture (float position)
    {
        // Without this the new gesture would be nested in one that is still open.
        stopFollowing();
        parameter.beginChangeGesture();
        set (position);
        parameter.endChangeGesture();
    }

    void set (float position) { parameter.setValueNotifyingHost (std::clamp (position, 0.0f, 1.0f)); }

    Slider& slider;
    FloatParameter& parameter = *slider.getParameter();

    /** Set for exactly as long as the group holds a gesture open on the parameter. */
    const Slider* leader = nullptr;
    float offset = 0.0f;

    AutoGesture wheelGesture { [] {}, [this] { stopFollowing(); }, [this] (float position) { follow (position); } };
};

SliderGroup::SliderGroup() = default;

SliderGroup::~SliderGroup()
{
    for (auto& member : members)
        member->slider.removeListener (this);
}

void SliderGroup::add (Slider& slider)
{
    jassert (slider.getParameter() != nullptr);

    if (std::any_of (members.begin(), members.end(), [&] (auto& member) { return &member->slider == &slider; }))
        return;

    members.push_back (std::make_unique<GroupMember> (slider));
    slider.addListener (this);
}

void SliderGroup::remove (Slider& slider)
{
    // Releases those that follow the leaving slider. If it is a follower itself, erasing its
    // member ends that gesture.
    gestureEnded (slider, false);
    slider.removeListener (this);
    std::erase_if (members, [&] (auto& member) { return &member->slider == &slider; });
}

std::vector<SliderGroup::GroupMember*> SliderGroup::getOthers (const Slider& sender, bool alone) const
{
    std::vector<GroupMember*> others;

    for (const auto& member : members)
        if (! alone && &member->slider != &sender)
            others.push_back (member.get());

    return others;
}

std::vector<SliderGroup::GroupMember*> SliderGroup::getFollowers (const Slider& leader) const
{
    auto followers = getOthers (leader);
    std::erase_if (followers, [&] (auto* member) { return member->leader != &leader; });
    return followers;
}

void SliderGroup::gestureStarted (Slider& sender, bool alone)
{
    // A wheel gesture may still be waiting for its time to run out.
    for (auto& member : members)
        member->stopFollowing();

    // A sender that acts alone gets no followers, which is why the later drag events needn't look
    // at their own flag.
    for (auto* member : getOthers (sender, alone))
        member->startFollowing (sender, sender.getParameter()->getValue());
}

void SliderGroup::valueDragged (Slider& sender, float position, bool)
{
    for (auto* member : getFollowers (sender))
        member->follow (position);
}

void SliderGroup::elasticMoved (Slider& sender, float target, bool)
{
    for (auto* member : getFollowers (sender))
        member->parameter.setElasticTarget (target + member->offset);
}

void SliderGroup::elasticReleased (Slider& sender, bool)
{
    for (auto* member : getFollowers (sender))
        member->parameter.stopElastic();
}

void SliderGroup::gestureEnded (Slider& sender, bool)
{
    for (auto* member : getFollowers (sender))
        member->stopFollowing();
}

void SliderGroup::valueSet (Slider& sender, float position, bool alone)
{
    for (auto* member : getOthers (sender, alone))
    {
        member->setAsGesture (position);
        // Reads the value back, since set may have limited the position.
        member->parameter.requestJump (member->parameter.getValue());
    }
}

void SliderGroup::wheelMoved (Slider& sender, float positionBefore, float positionAfter)
{
    for (auto* member : getOthers (sender))
        member->followWheel (sender, positionBefore, positionAfter);
}

void SliderGroup::resetToDefault (Slider& sender)
{
    // The others take the sender's default, not their own.
    for (auto* member : getOthers (sender))
        member->setAsGesture (sender.getParameter()->getDefaultValue());
}

void SliderGroup::lockChanged (Slider& sender, bool locked, bool alone)
{
    // Every slider of a parameter reports its lock, even that of a hidden field with a selection of its own.
    if (! sender.isShowing())
        return;

    // Setting a lock makes that member's slider report too. Skipping the parameters that already
    // agree ends this echo.
    for (auto* member : getOthers (sender, alone))
        if (member->parameter.isLocked() != locked)
            member->parameter.getLockValue().setValue (locked);
}

void SliderGroup::randomized (Slider& sender, bool alone)
{
    for (auto* member : getOthers (sender, alone))
        member->parameter.randomizeAsEdit();
}

void SliderGroup::modulationConnected (Slider& sender, ModulationSource& source)
{
    for (auto* member : getOthers (sender))
        for (auto* parameter : member->slider.getModulatedParameters())
            parameter->getConnections().connect (source, *parameter, false, false);
}
} // namespace kiv
