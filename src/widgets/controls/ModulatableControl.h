#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
struct MappableParameter;
struct ModulatedParameter;
struct ModulationSource;

/** A component that stands for a parameter, as the wiring and mapping code sees it. Message thread only. */
struct MappableControl
{
    virtual ~MappableControl() = default;

    /** Null when the control shows none. */
    virtual MappableParameter* getMappableParameter() = 0;

    /** Where wires end, in the control's own coordinates. */
    virtual juce::Point<int> getModulationAnchor() = 0;
};

struct RandomizableControl : MappableControl
{
    /** One undo step. Returns whether anything was randomised. */
    virtual bool randomize() { return false; }
};

struct ModulatableControl : RandomizableControl
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** The anchor moved while the control itself stayed where it was. */
        virtual void anchorMoved() = 0;
    };

    /** Of several controls that show one parameter, the wire ends at those with the highest priority. */
    virtual int getModulationPriority() { return 0; }

    /** What a dropped wire connects, in order. */
    virtual juce::Array<ModulatedParameter*> getModulatedParameters() = 0;

    /** A wire that is being dragged has rested on the control for half a second. */
    virtual void modulationHovered() {}

    /** A dropped wire has connected the source to all of the parameters. */
    virtual void modulationConnected (ModulationSource&) {}

    void addAnchorListener (Listener* listener) { anchorListeners.add (listener); }
    void removeAnchorListener (Listener* listener) { anchorListeners.remove (listener); }

protected:
    void notifyAnchorMoved() { anchorListeners.call (&Listener::anchorMoved); }

private:
    juce::ListenerList<Listener> anchorListeners;
};
} // namespace kiv
