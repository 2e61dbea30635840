#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "widgets/cursors/AxisSnap.h"
#include "widgets/cursors/Cursor.h"

namespace kiv
{
struct Elastic;

/** A cursor's disc, with its halo, its rings and a dot for each wire. It covers the whole cursor, and takes the mouse
    and the wires inside the halo only.

    SHIFT drags finely, CTRL pulls on an elastic, and ALT holds a drag to one axis or lets the wheel change the size.
*/
struct Cursor::Thumb : juce::Component,
                       juce::SettableTooltipClient,
                       ModulatableControl,
                       private ModulatedParameter::Listener
{
    /** What SHIFT leaves of a movement. */
    static constexpr float precisionFactor = 0.05f;

    explicit Thumb (Cursor& owner);
    ~Thumb() override;

    juce::Point<float> getCentre() const noexcept { return centre; }
    void setCentre (juce::Point<float>);

    /** Normalised. */
    void setSizeValue (float);
    float getHaloDiameter() const noexcept;

    AxisSnap::Lock getAxisLock() const noexcept { return axisSnap.getLock(); }

    /** Takes the elastic and the guides away. */
    void removeDragAids();

    /** The disc and all that surrounds it. */
    void repaintDisc();

    MappableParameter* getMappableParameter() override { return nullptr; }
    juce::Point<int> getModulationAnchor() override { return centre.roundToInt(); }
    juce::Array<ModulatedParameter*> getModulatedParameters() override { return modulatedParameters; }
    void modulationHovered() override;
    void modulationConnected (ModulationSource&) override;

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;

    // CursorThumbInput.cpp
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;

private:
    /** Everything that the picture shows. */
    struct Look
    {
        juce::Point<float> centre;
        float haloDiameter = 0.0f, pixelScale = 1.0f;
        juce::Colour colour, ringColour;
        bool selected = false, mapped = false, learning = false;
        std::vector<juce::Colour> dotColours;

        bool operator== (const Look&) const = default;
    };

    void modulationsChanged() override { repaintDisc(); }

    juce::Rectangle<float> getCircle (float diameter) const;
    juce::Rectangle<int> getPaintedArea() const;
    Look readLook (float pixelScale) const;
    juce::Rectangle<int> getPictureArea (const Look&) const;
    void paintParts (juce::Graphics&, const Look&) const;
    void paintDisc (juce::Graphics&) const;
    void paintMappingRing (juce::Graphics&, const Look&) const;
    void paintModulationDots (juce::Graphics&) const;

    // CursorThumbInput.cpp
    void reanchor (const juce::MouseEvent&);
    juce::Point<float> snapToAxis (juce::Point<float> movement, bool snapping);
    void showElastic (juce::Point<float> freeEnd);

    Cursor& cursor;
    juce::Array<ModulatedParameter*> modulatedParameters;
    juce::Point<float> centre, pointerOrigin;
    float sizeValue = 0.0f;
    bool precise = false;
    AxisSnap axisSnap;
    std::unique_ptr<Elastic> elastic;

    // Whatever repaints the field behind a disc repaints the disc too, so it is drawn once and copied after that.
    Look pictureLook;
    juce::Image picture;
    juce::Rectangle<int> pictureArea;
};
} // namespace kiv
