#pragma once

#include "editor/shell/Overlay.h"
#include "patch/FileManager.h"
#include "patch/PatchFormat.h"

namespace kiv::common
{
/** A base class for a window that loads a patch file dropped on it. Message thread. */
struct PatchDropTarget : juce::FileDragAndDropTarget
{
    bool isInterestedInFileDrag (const juce::StringArray& paths) override { return isSinglePatchFile (paths); }
    void fileDragEnter (const juce::StringArray&, int, int) override { dropHighlight.setVisible (true); }
    void fileDragExit (const juce::StringArray&) override { dropHighlight.setVisible (false); }

    void filesDropped (const juce::StringArray& paths, int, int) override
    {
        dropHighlight.setVisible (false);

        if (isSinglePatchFile (paths))
            getFileManager().loadStateFromFile (juce::File (paths[0]));
    }

protected:
    virtual FileManager& getFileManager() = 0;

    /** The window adds it as a hidden child that covers everything. */
    Overlay dropHighlight { juce::Colours::white.withAlpha (0.1f) };
};
} // namespace kiv::common
