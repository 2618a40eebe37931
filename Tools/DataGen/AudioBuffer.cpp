#include "Tools/DataGen/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen
{

// ---------------------------------------------------------------------------------------------
// Construction

AudioBuffer::AudioBuffer(int channels, std::size_t frames)
    : mChannels(channels), mSamples(frames * static_cast<std::size_t>(channels), 0.0f)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void AudioBuffer::Mix(const std::vector<float>& signal, std::size_t frame, float gain, float pan, bool wrap)
{
    const std::size_t frames = Frames();
    if (frames == 0)
        return;
    // Equal-power panning.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float gains[2] = {gain * std::cos(angle) * std::numbers::sqrt2_v<float>,
                            gain * std::sin(angle) * std::numbers::sqrt2_v<float>};
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        std::size_t at = frame + i;
        if (at >= frames)
        {
            if (!wrap)
                break;
            at %= frames;
        }
        if (mChannels == 1)
            At(at, 0) += signal[i] * gain;
        else
        {
            At(at, 0) += signal[i] * gains[0];
            At(at, 1) += signal[i] * gains[1];
        }
    }
}

void AudioBuffer::Normalize(float peak)
{
    const float loudest = Peak();
    if (loudest <= 0.0f)
        return;
    const float scale = peak / loudest;
    for (float& sample : mSamples)
        sample *= scale;
}

float AudioBuffer::Peak() const
{
    float loudest = 0.0f;
    for (const float sample : mSamples)
        loudest = std::max(loudest, std::fabs(sample));
    return loudest;
}

void AudioBuffer::FadeEdges(std::size_t in, std::size_t out)
{
    const std::size_t frames = Frames();
    for (std::size_t f = 0; f < frames; ++f)
    {
        float gain = 1.0f;
        if (f < in)
            gain = static_cast<float>(f) / static_cast<float>(in);
        if (f + out > frames)
            gain = std::min(gain, static_cast<float>(frames - f) / static_cast<float>(out));
        for (int c = 0; c < mChannels; ++c)
            At(f, c) *= gain;
    }
}

} // namespace datagen
