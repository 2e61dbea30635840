#pragma once

#include "core/parameters/MappableParameter.h"
#include "editor/mappings/MappingWire.h"

namespace kiv::common
{
/** A grip to drag onto the control of a parameter. During the drag its call-out box lets the editor show through.
    Under the pointer it points at the control of its own parameter, which may die before it. Message thread only.
*/
struct MappingHandle final : juce::Component, private MappableParameter::Listener
{
    /** The controls are looked for under the root. The parameter may be null. */
    MappingHandle (juce::Component& searchRoot, MappableParameter* ownParameter);
    ~MappingHandle() override;

    /** The first control of the parameter that is showing, depth first; or null. */
    static juce::Component* findMappableControl (juce::Component& root, MappableParameter& shown);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override { wire.reset(); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    std::function<void()> onDragStart;

    /** Released over the control of another parameter. It may delete the handle. */
    std::function<void (MappableParameter& target)> onDrop;

private:
    void mappingChanged() override { repaint(); }

    void makeWire (float opacity);
    void restoreBox();

    juce::Component& root;
    const juce::WeakReference<MappableParameter> parameter;
    std::unique_ptr<MappingWire> wire;
    SafePointer<juce::CallOutBox> fadedBox;
};
} // namespace kiv::common
