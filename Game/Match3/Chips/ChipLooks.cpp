#include "Game/Match3/Chips/ChipLooks.h"

#include "Game/Match3/Common/Easing.h"

#include <algorithm>
#include <span>

namespace
{

/// t held within 0..1.
float Straight(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}

/// One key of a track: from start on, the value is base + change × ease((progress − start) /
/// span).
struct Key
{
    float start;
    float span;
    float base;
    float change;
    float (*ease)(float);
};

/// The two tracks of a state.
struct Tracks
{
    std::span<const Key> scale;
    std::span<const Key> alpha;
};

constexpr Key kPopInScale[] = {{0.0f, 0.7f, 0.8f, 0.4f, EaseInOutSine}, {0.7f, 0.3f, 1.2f, -0.2f, EaseInSine}};
constexpr Key kPopInAlpha[] = {{0.0f, 0.3f, 0.0f, 1.0f, Straight}, {0.3f, 0.7f, 1.0f, 0.0f, Straight}};
constexpr Key kShrinkOutScale[] = {{0.0f, 0.2f, 1.0f, -0.2f, EaseInOutSine}, {0.2f, 0.7f, 0.8f, 0.7f, EaseInSine}};
constexpr Key kShrinkOutAlpha[] = {{0.0f, 0.7f, 1.0f, 0.0f, Straight}, {0.7f, 0.3f, 1.0f, -1.0f, Straight}};
constexpr Key kHideScale[] = {{0.0f, 1.0f, 1.0f, -0.2f, EaseInSine}};
constexpr Key kHideAlpha[] = {{0.0f, 0.7f, 1.0f, 0.0f, Straight}, {0.7f, 0.3f, 1.0f, -1.0f, Straight}};
constexpr Key kShowScale[] = {{0.0f, 1.0f, 0.8f, 0.2f, EaseOutSine}};
constexpr Key kShowAlpha[] = {{0.0f, 0.2f, 0.0f, 1.0f, Straight}, {0.2f, 0.8f, 1.0f, 0.0f, Straight}};

/// The tracks by ChipLooks::State.
const Tracks kTracks[] = {
    {kPopInScale, kPopInAlpha},
    {kShrinkOutScale, kShrinkOutAlpha},
    {kHideScale, kHideAlpha},
    {kShowScale, kShowAlpha},
};

/// The value of track at progress: the last key starting at or before it (the first key before
/// any starts).
float ValueAt(std::span<const Key> track, float progress)
{
    const Key* key = &track.front();
    for (const Key& next : track)
    {
        if (next.start <= progress)
            key = &next;
    }
    return key->base + key->change * key->ease((progress - key->start) / key->span);
}

} // namespace

ChipLooks::Look ChipLooks::At(State state, float progress)
{
    const Tracks& tracks = kTracks[state];
    return {ValueAt(tracks.scale, progress), ValueAt(tracks.alpha, progress)};
}
