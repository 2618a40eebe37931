#pragma once

#include <cstddef>
#include <vector>

namespace datagen
{

/// Samples of a sound at 44,100 frames a second: one or two channels of floats (full scale
/// ±1), frames interleaved.
class AudioBuffer
{
public:
    /// Frames a second of every buffer.
    static constexpr int kRate = 44100;

    /// A silent buffer of channels (1 or 2) and frames.
    AudioBuffer(int channels, std::size_t frames);

    /// Channels (1 or 2).
    int Channels() const { return mChannels; }
    /// Frames.
    std::size_t Frames() const { return mSamples.size() / static_cast<std::size_t>(mChannels); }
    /// The interleaved samples.
    const std::vector<float>& Samples() const { return mSamples; }
    /// The interleaved samples, to change in place.
    std::vector<float>& Samples() { return mSamples; }
    /// Sample of channel at frame (no bounds check).
    float& At(std::size_t frame, int channel)
    {
        return mSamples[frame * static_cast<std::size_t>(mChannels) + static_cast<std::size_t>(channel)];
    }

    /// Adds a mono signal starting at frame, panned (-1 left, 0 middle, 1 right; ignored in
    /// mono) at gain. Frames past the end are dropped, or wrapped to the start when wrap is set
    /// (for sounds that loop).
    void Mix(const std::vector<float>& signal, std::size_t frame, float gain, float pan = 0.0f, bool wrap = false);
    /// Multiplies every sample so that the loudest is at peak.
    void Normalize(float peak);
    /// The largest absolute sample.
    float Peak() const;
    /// Fades the first and last frames in and out over the given frames (no clicks at the ends).
    void FadeEdges(std::size_t in, std::size_t out);

private:
    int mChannels;
    std::vector<float> mSamples;
};

} // namespace datagen
