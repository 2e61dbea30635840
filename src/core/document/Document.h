#pragma once

#include "core/document/Globals.h"
#include "core/parameters/ParameterLayout.h"

#include <unordered_map>

namespace kiv
{
/** What a fallible operation returns: nothing when it succeeded, else a text for the user. */
using Error = std::optional<juce::String>;

/** The default of each piece of state that is not a parameter. */
using Properties = std::map<juce::Identifier, juce::var>;

/** A processor's parameters and other state, kept in a value tree as "PARAM" and "DATA" children, with undo.

    The parameters belong to the processor, so they outlive the document. Message thread unless noted.
*/
struct Document : Nocopy, protected juce::ValueTree::Listener
{
    struct Listener
    {
        virtual ~Listener() = default;

        virtual void documentWillLoad (Document&) {}
        virtual void documentLoaded (Document&) {}
        virtual void modifiedStateChanged (bool /*modified*/) {}
    };

    struct ValueSource;

    /** What a write through a bound value counts as. */
    enum class Write
    {
        edit,
        editWithoutUndo,
        upkeep
    };

    Document (juce::AudioProcessor& processor, Globals& globals, const juce::Identifier& type, ParameterLayout layout,
              Properties defaultProperties);
    ~Document() override;

    /** The shared tree itself, with every value of the patch brought up to date. */
    juce::ValueTree getState();

    /** Takes the tree itself as the new state, filling in defaults. A tree that is refused changes nothing. */
    Error loadState (juce::ValueTree newState);

    Globals& getGlobals() const noexcept { return globals; }
    juce::UndoManager& getUndoManager() const noexcept { return globals.undoManager; }

    /** In the order of the layout. Any thread. */
    const std::vector<FloatParameter*>& getParameters() const noexcept { return parameters; }

    /** Null when there is none. */
    FloatParameter* findParameter (const juce::String& id) const;

    /** Null when there is none, or when it is of another class. */
    template <typename Parameter>
    Parameter* getParameterAs (const juce::Identifier& id) const
    {
        return dynamic_cast<Parameter*> (findParameter (id.toString()));
    }

    /** For the identifiers of the document's own layout, which cannot be missing. */
    template <typename Parameter = FloatParameter>
    Parameter& getParameter (const juce::Identifier& id) const
    {
        auto* parameter = getParameterAs<Parameter> (id);
        jassert (parameter != nullptr);
        return *parameter;
    }

    const Properties& getDefaultProperties() const noexcept { return defaultProperties; }

    /** The value of a "DATA" child, or a parameter's real value. What was loaded from XML is text. */
    juce::var getProperty (const juce::Identifier& id) const;

    /** Sets a "DATA" value as upkeep: no undo step and no unsaved changes. */
    void setProperty (const juce::Identifier& id, const juce::var& value);

    /** A "DATA" value or a parameter's real value, written into the open undo transaction. It stays bound across
        loads, may outlive the document, and tells its listeners asynchronously.
    */
    juce::Value getPropertyAsValue (const juce::Identifier& id);

    /** The same for a divider inside a unit's editor. Moving it is an edit of the patch, but too slight for an undo
        step of its own; filling in the default where there is no position is upkeep.
    */
    juce::Value getDividerPropertyAsValue (const juce::Identifier& id);

    /** The same for what belongs to the window around the patch, its size or the main editor's divider: it writes as
        setProperty does.
    */
    juce::Value getViewPropertyAsValue (const juce::Identifier& id);

    /** Whether anything in the tree, nested documents included, was edited since the last load or save. */
    bool isModified() const noexcept { return modified; }
    void setModified (bool isNowModified);

    /** Declares that a host sets these parameters too, so that only change gestures count as edits. */
    void exposeToHost() noexcept { exposedToHost = true; }

    /** What qualifies the names of the parameters; empty for none. */
    virtual juce::String getOwnerName() const { return {}; }

    void setControlRate (float blocksPerSecond) noexcept;

    /** Advances every moving parameter by one block. Audio thread. */
    void stepParameters() noexcept;

    /** Grows whenever a parameter is woken and in every block that steps them. While it stands still, every parameter
        keeps both its value and its smoothed value. Any thread.
    */
    uint32_t getMoveCount() const noexcept { return moveCount.load (std::memory_order_acquire); }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

protected:
    // The three steps of a load: refuse the tree, let go of the old one, and build on the new one.
    virtual Error validateState (const juce::ValueTree& newState) const;
    virtual void releaseState() {}
    virtual Error adoptState() { return {}; }

    /** The parameter whose own node this is, or null. */
    FloatParameter* getParameterOfNode (const juce::ValueTree& node) const;

    /** Bound to an attribute of the child with this identifier, or of the root for a null identifier. */
    juce::Value getAttributeAsValue (const juce::Identifier& id, const juce::Identifier& attribute, Write write);

    // These hear of every descendant. Overrides call them too.
    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex) override;

    juce::AudioProcessor& processor;
    juce::ValueTree state;

private:
    friend struct Globals;
    friend struct MappableParameter;

    juce::ValueTree findNode (const juce::Identifier& id) const;
    void adoptParameterNodes();
    void addMissingProperties();
    void storeMovedValues();
    void announceMovedValues();
    void noteChange();

    Globals& globals;
    const Properties defaultProperties;
    std::vector<FloatParameter*> parameters;
    std::unordered_map<juce::String, FloatParameter*> parametersById;
    juce::ReferenceCountedArray<ValueSource> valueSources;
    juce::ListenerList<Listener> listeners;
    bool modified = false;
    bool exposedToHost = false;

    void noteMove() noexcept { moveCount.fetch_add (1, std::memory_order_release); }

    std::atomic<bool> anyParameterAwake { true }, anyValueToStore { false };
    std::atomic<uint32_t> moveCount { 0 };
    Notifier valuesMoved;
    Notifier::PooledTimerListener<30> valuesMovedListener { { &valuesMoved } };

    JUCE_DECLARE_WEAK_REFERENCEABLE (Document)
};
} // namespace kiv
