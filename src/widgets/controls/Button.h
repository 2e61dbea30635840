#pragma once

#include "widgets/controls/ButtonSettings.h"
#include "widgets/controls/ParameterMenu.h"
#include "widgets/controls/TintedImage.h"

namespace kiv
{
/** A push button or toggle, on its own or bound to a two-state parameter whose lock, mappings and wires it shows.

    Its colours are juce::DrawableButton's. Images are black glyphs: the first is shown while the button is off, the
    second, if any, while it is on. Without images it shows its text. Message thread only.
*/
struct Button : juce::Button, ModulatableControl
{
    using Settings = ButtonSettings;
    using Image = std::unique_ptr<juce::Drawable>;

    /** `alone` tells that ALT was held, so that grouped buttons should not follow. */
    struct Listener : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override {}

        /** A click wrote the parameter. */
        virtual void valueSet (Button&, bool /*isOn*/, bool /*alone*/) {}
        virtual void lockChanged (Button&, bool /*locked*/, bool /*alone*/) {}
        virtual void randomized (Button&, bool /*alone*/) {}
        virtual void modulationConnected (Button&, ModulationSource&) {}
    };

    /** Without a parameter the name is also the tooltip. A right click opens the extra menu's items above those of
        the menu parameter, which is the bound one unless another is given.
    */
    Button (const juce::String& name, Settings, Image offImage = {}, Image onImage = {}, bool clicksToggle = false,
            FloatParameter* boundParameter = nullptr, MenuFunction extraMenu = {},
            FloatParameter* menuParameter = nullptr);

    /** A toggle for the parameter. */
    Button (FloatParameter& boundParameter, Settings, Image offImage = {}, Image onImage = {});

    /** A toggle for the document's parameter, which can also be randomised. */
    Button (Document&, const juce::Identifier& parameterId, Settings, Image offImage = {}, Image onImage = {});

    ~Button() override;

    /** Null for a button on its own. */
    FloatParameter* getParameter() const noexcept { return parameter; }

    const Settings& getSettings() const noexcept { return settings; }
    void setMargin (int pixels);

    /** See Settings::showsExternalState. */
    void setExternalState (bool isOn);
    bool getExternalState() const noexcept { return externalState; }

    /** Whether the wires into the parameter are shown, as marks and in a bubble. They are at first. */
    void setShowModulations (bool shouldShow);

    /** Where the dots of the sources go. */
    juce::Rectangle<int> getIndicatorBounds() const;

    using juce::Button::addListener;
    using juce::Button::removeListener;
    void addListener (Listener*);
    void removeListener (Listener*);

    MappableParameter* getMappableParameter() override { return parameter; }
    juce::Point<int> getModulationAnchor() override { return getLocalBounds().getCentre(); }
    juce::Array<ModulatedParameter*> getModulatedParameters() override;
    void modulationConnected (ModulationSource&) override;
    bool randomize() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
    void paintOverChildren (juce::Graphics&) override;
    void colourChanged() override { repaint(); }
    void resized() override;

    std::function<void (const juce::MouseEvent&)> onRightClick;

    /** What randomize does, inside the undo step that it begins. */
    std::function<void()> randomizeCallback;

protected:
    /** The colour of the image and of the outline. */
    virtual juce::Colour getContentColour (bool isOn) const;

private:
    struct ParameterAttachment;
    struct ModulationMarks;
    struct StateIndicator;

    juce::PopupMenu makeOwnMenu (const MenuFunction& extraMenu);
    void releaseMomentary();
    juce::Rectangle<int> getMarksArea() const;
    void paintFrame (juce::Graphics&, bool isOver, bool isDown);
    void paintText (juce::Graphics&, bool isOver, bool isDown);
    void paintImage (juce::Graphics&);
    void paintMappingOutline (juce::Graphics&);

    Settings settings;
    FloatParameter* const parameter;
    ModulatedParameter* const modulatedParameter;
    TintedImage offGlyph, onGlyph, lockGlyph;
    bool alone = false, externalState = false, held = false;

    juce::ListenerList<Listener> listeners;
    MappableParameter::MouseListener contextMenuListener;
    std::unique_ptr<ParameterAttachment> attachment;
    std::unique_ptr<ModulationMarks> modulationMarks;
    juce::TimedCallback releaseTimer { [this] { releaseMomentary(); } };
};
} // namespace kiv
