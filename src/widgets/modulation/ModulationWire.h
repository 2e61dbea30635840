#pragma once

#include "widgets/modulation/Wire.h"

namespace kiv
{
/** A wire over the module area that follows its ends when they move, hide or are deleted. Message thread only. */
struct ModulationWire : Wire
{
    static constexpr float linkOpacity = 0.4f;

    ModulationWire (juce::Colour, float opacity, juce::Component& sourceComponent);
    ~ModulationWire() override;

    /** The wire ends at the first destination that is left, and branches to the others: at the anchor of a
        ModulatableControl, whose readers it then counts, and at the centre of anything else.
    */
    void addDestination (juce::Component&);

    /** Null once the container is gone. */
    juce::Component* getContainer() const noexcept { return container; }

    /** Where a wire to this component ends. */
    juce::Point<float> getAnchorOf (juce::Component&) const;

    /** The label for a wire to this component. */
    static int countReadersOf (juce::Component&);

    juce::Array<juce::Point<float>> getBranchPoints() const override;

    /** The source, the container or the last destination is being deleted. This may delete the wire. */
    std::function<void (ModulationWire&)> onEndDeleted;

private:
    struct EndWatcher;

    void updatePosition();
    void endDeleted (EndWatcher&);

    std::unique_ptr<EndWatcher> sourceWatcher, containerWatcher;
    juce::OwnedArray<EndWatcher> destinations;
};
} // namespace kiv
