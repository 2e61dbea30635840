#pragma once

#include "widgets/controls/Slider.h"

namespace kiv
{
/** Repeats what the user does to one parameter slider on the others, in the same undo step, unless ALT was held.
    A drag and the wheel keep the distances between them. Message thread only.

    The sliders must outlive their membership. One that leaves has the gestures ended that the group began for it.
*/
struct SliderGroup : private Slider::Listener, Nocopy
{
    SliderGroup();
    ~SliderGroup() override;

    /** Does nothing for a member. */
    void add (Slider&);
    void remove (Slider&);

private:
    struct GroupMember;

    void valueSet (Slider&, float position, bool alone) override;
    void valueDragged (Slider&, float position, bool alone) override;
    void elasticMoved (Slider&, float target, bool alone) override;
    void wheelMoved (Slider&, float positionBefore, float positionAfter) override;
    void resetToDefault (Slider&) override;
    void elasticReleased (Slider&, bool alone) override;
    void gestureStarted (Slider&, bool alone) override;
    void gestureEnded (Slider&, bool alone) override;
    void lockChanged (Slider&, bool locked, bool alone) override;
    void randomized (Slider&, bool alone) override;
    void modulationConnected (Slider&, ModulationSource&) override;

    /** None when the sender acts alone. */
    std::vector<GroupMember*> getOthers (const Slider& sender, bool alone = false) const;
    std::vector<GroupMember*> getFollowers (const Slider& leader) const;

    std::vector<std::unique_ptr<GroupMember>> members;
};
} // namespace kiv
