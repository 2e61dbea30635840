/*
 * Opens the device manager with a listed device that can't be created, so that it has to fall back
 * to the silent device, then checks what plays and what would be stored. BrokenType provides the
 * failing device, and ManagerWithBrokenDevice puts that type ahead of the usual ones. The tests
 * expect a stored setup to outlive the fallback unchanged.
 */
#include "app/DeviceManager.h"
#include "app/SilentDevice.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

namespace kiv::test
{
namespace
{
constexpr auto stageSetup =
    R"(<DEVICESETUP deviceType="Broken" audioOutputDeviceName="Stage box" audioDeviceRate="96000.0"/>)";

/** Lists a device that never opens. */
struct BrokenType final : juce::AudioIODeviceType
{
    BrokenType() : AudioIODeviceType ("Broken") {}

    void scanForDevices() override {}
    juce::StringArray getDeviceNames (bool) const override { return { "Stage box" }; }
    int getDefaultDeviceIndex (bool) const override { return 0; }
    int getIndexOfDevice (juce::AudioIODevice*, bool) const override { return -1; }
    bool hasSeparateInputsAndOutputs() const override { return true; }
    // A null device tells JUCE that creation failed, so "Stage box" can be chosen by name but
    // never opened.
    juce::AudioIODevice* createDevice (const juce::String&, const juce::String&) override { return nullptr; }
};

struct ManagerWithBrokenDevice final : app::DeviceManager
{
    void createAudioDeviceTypes (juce::OwnedArray<juce::AudioIODeviceType>& types) override
    {
        types.add (new BrokenType());
        DeviceManager::createAudioDeviceTypes (types);
    }

    bool isPlayingSilently() const
    {
        auto* device = getCurrentAudioDevice();
        // The mask 0b11 means that exactly the first two outputs are active.
        return isSilent() && device != nullptr && device->isPlaying() && device->getActiveOutputChannels() == 0b11;
    }
};
} // namespace

#if JUCE_LINUX
TEST (DeviceManager, FallsBackToTheSilentDeviceAndKeepsWhatWasStored)
{
    // Text that is no XML or has another root element leaves nothing to store. A real setup comes
    // back character for character, although its device failed.
    for (const auto& [stored, kept] :
         { std::pair { "", "" }, { "not XML", "" }, { "<OTHER/>", "" }, { stageSetup, stageSetup } })
    {
        ManagerWithBrokenDevice manager;
        manager.open (stored);
        EXPECT_TRUE (manager.isPlayingSilently()) << stored;
        EXPECT_EQ (manager.getSetupToStore(), kept);
    }
}

TEST (DeviceManager, TheSilentDeviceIsNotStoredEvenWhenChosen)
{
    ManagerWithBrokenDevice manager;
    manager.open (stageSetup);

    // Leaves the silent type first, so that the next call is a real change of type.
    manager.setCurrentAudioDeviceType ("Broken", true);
    manager.setCurrentAudioDeviceType (app::silentDeviceName, true);
    pumpPending();
    EXPECT_TRUE (manager.isPlayingSilently());
    EXPECT_EQ (manager.getSetupToStore(), stageSetup);

    // A setup without device names closes the current device.
    manager.setAudioDeviceSetup ({}, true);
    ASSERT_FALSE (manager.isPlayingSilently());
    manager.useSilentDeviceIfNoneIsOpen();
    EXPECT_TRUE (manager.isPlayingSilently());
    EXPECT_EQ (manager.getSetupToStore(), stageSetup);
}
#endif
} // namespace kiv::test
