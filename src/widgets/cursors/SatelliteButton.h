#pragma once

#include "widgets/controls/Button.h"

namespace kiv
{
/** A voice's own switch, shown beside its cursor. Its image tells what the voice really does, which wires and global
    switches decide too. Message thread only.
*/
struct SatelliteButton : Button
{
    /** What it points at must outlive every button that is made from it. */
    struct Description
    {
        Document* document = nullptr;
        juce::Identifier parameterId {};

        /** Chooses the image, and is read whenever the notifier was raised. */
        const RTValue<bool>* state = nullptr;
        Notifier* notifier = nullptr;

        std::function<Image()> makeOffImage {}, makeOnImage {};
    };

    explicit SatelliteButton (const Description&, int modulationPriority = 0);

    int getModulationPriority() override { return priority; }

private:
    const int priority;
    Notifier::GraphicalListener stateListener;
};
} // namespace kiv
