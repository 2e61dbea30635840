/*
 * Drives an audio callback from a timed thread instead of from hardware: at each tick it hands
 * over a block of silence and drops the block that comes back. A device must be opened before it
 * is started, and start() launches the thread that runs keepTime(). Opening, closing, starting
 * again and destroying a device all go through stop(), so at most one clock thread exists for each
 * device. The device type offers this one device under one name for both input and output.
 */
#include "app/SilentDevice.h"

#include <thread>

namespace app
{
namespace
{
struct SilentDevice final : juce::AudioIODevice
{
    SilentDevice() : AudioIODevice (silentDeviceName, silentDeviceName) {}
    ~SilentDevice() override { stop(); }

    juce::StringArray getOutputChannelNames() override { return { "Left", "Right" }; }
    juce::StringArray getInputChannelNames() override { return getOutputChannelNames(); }
    juce::Array<double> getAvailableSampleRates() override { return { sampleRate }; }
    juce::Array<int> getAvailableBufferSizes() override { return { bufferSize }; }
    int getDefaultBufferSize() override { return bufferSize; }
    int getCurrentBufferSizeSamples() override { return bufferSize; }
    double getCurrentSampleRate() override { return sampleRate; }
    int getCurrentBitDepth() override { return 32; }
    int getOutputLatencyInSamples() override { return 0; }
    int getInputLatencyInSamples() override { return 0; }
    juce::BigInteger getActiveOutputChannels() const override { return activeOutputs; }
    juce::BigInteger getActiveInputChannels() const override { return activeInputs; }
    juce::String getLastError() override { return {}; }
    bool isOpen() override { return opened; }
    bool isPlaying() override { return callback != nullptr; }

    juce::String open (const juce::BigInteger& inputs, const juce::BigInteger& outputs, double, int) override
    {
        close();
        // Requests are cut to the two channels that exist: bits 0 to 7 leave bits 0 and 1.
        activeInputs = inputs.getBitRange (0, numChannels);
        activeOutputs = outputs.getBitRange (0, numChannels);
        opened = true;
        return {};
    }

    void close() override
    {
        stop();
        opened = false;
    }

    void start (juce::AudioIODeviceCallback* newCallback) override
    {
        // Joins an earlier clock thread, because assigning to a std::thread that is still joinable
        // ends the program.
        stop();

        if (! opened || newCallback == nullptr)
            return;

        callback = newCallback;
        // The callback prepares itself before the thread exists, so no block can reach it too
        // early.
        callback->audioDeviceAboutToStart (this);
        // Must be set before the thread starts, since keepTime() tests it before its first block
        // and would return at once.
        running = true;
        clock = std::thread ([this] { keepTime(); });
    }

    void stop() override
    {
        // Only the call that finds the flag set goes on, so a repeated stop() neither joins twice
        // nor calls a null callback.
        if (! running.exchange (false))
            return;

        // Waits for the block in progress, so the callback hears of the stop only after its last
        // block.
        clock.join();
        std::exchange (callback, nullptr)->audioDeviceStopped();
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr double sampleRate = 48000.0;
    static constexpr int bufferSize = 512;
    static constexpr int numChannels = 2;

    /** Time lost beyond this, as in a suspend, is not made up for. */
    static constexpr std::chrono::milliseconds longestCatchUp { 200 };

    void keepTime()
    {
        juce::Thread::setCurrentThreadName ("Silent device");

        // 512 / 48000 s is about 10.67 ms, rounded down to the clock's ticks.
        constexpr auto period =
            std::chrono::duration_cast<Clock::duration> (std::chrono::duration<double> (bufferSize / sampleRate));

        juce::AudioBuffer<float> input (numChannels, bufferSize), output (numChannels, bufferSize);
        input.clear();

        // Counting from the due time rather than from the wake-up keeps small delays from adding
        // up. After a suspend of 5 s the next due time is only 200 ms back, so about 19 blocks
        // follow without a pause.
        for (auto due = Clock::now(); running; due = std::max (due + period, Clock::now() - longestCatchUp))
        {
            std::this_thread::sleep_until (due);
            callback->audioDeviceIOCallbackWithContext (
                input.getArrayOfReadPointers(), activeInputs.countNumberOfSetBits(), output.getArrayOfWritePointers(),
                activeOutputs.countNumberOfSetBits(), bufferSize, {});
        }
    }

    juce::BigInteger activeInputs, activeOutputs;
    bool opened = false;
    juce::AudioIODeviceCallback* callback = nullptr;
    std::atomic<bool> running { false };
    std::thread clock;
};

struct SilentDeviceType final : juce::AudioIODeviceType
{
    SilentDeviceType() : AudioIODeviceType (silentDeviceName) {}

    void scanForDevices() override {}
    juce::StringArray getDeviceNames (bool) const override { return { silentDeviceName }; }
    int getDefaultDeviceIndex (bool) const override { return 0; }
    int getIndexOfDevice (juce::AudioIODevice* device, bool) const override { return device != nullptr ? 0 : -1; }
    bool hasSeparateInputsAndOutputs() const override { return false; }
    juce::AudioIODevice* createDevice (const juce::String&, const juce::String&) override { return new SilentDevice(); }
};
} // namespace

std::unique_ptr<juce::AudioIODeviceType> makeSilentDeviceType() { return std::make_unique<SilentDeviceType>(); }
} // namespace app
