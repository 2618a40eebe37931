#include "Core/Animation/Envelope.h"

#include "Core/Animation/DataFile.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Stream.h"
#include "Core/Base/StreamIo.h"

#include <cmath>
#include <cstddef>

namespace animation
{

namespace
{

/// Times closer than this to the end of a span still belong to it.
constexpr float kSpanTolerance = 0.0002f;
/// The 2D Bezier time search ends when the curve is this close to the time.
constexpr float kBez2Precision = 0.0001f;
/// The 2D Bezier time search halves its interval at most this often.
constexpr int kBez2MaxHalvings = 64;
/// A 2D Bezier handle shorter than this in time counts as 0.
constexpr float kHandleEpsilon = 0.00001f;
/// The slope factor of a 2D Bezier handle of no length in time.
constexpr float kSteepHandle = 100000.0f;

/// Reads the fields of a stored key in order; OB_FAIL on a short read.
OBResultEnum ReadKey(base::Stream& stream, EnvelopeKey& key)
{
    float* const floats[] = {&key.p0, &key.p1, &key.p2, &key.p3, &key.unused0, &key.unused1};
    if (ReadF32(stream, key.value) != OB_OK || ReadF32(stream, key.time) != OB_OK ||
        base::StreamReadU32(stream, key.shape) != OB_OK)
        return OB_FAIL;
    for (float* field : floats)
    {
        if (ReadF32(stream, *field) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

/// value truncated towards zero; values beyond the int range (and NaN) are cut to its ends
/// (NaN to 0) instead of being undefined.
int TruncateToInt(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483520.0f)
        return 2147483520;
    if (value <= -2147483520.0f)
        return -2147483520;
    return static_cast<int>(value);
}

/// The value at distance past an end key of value, along tangent over a span of span seconds.
/// A span of no length gives the key's value: its slope is not defined.
float Extrapolate(float tangent, float span, float distance, float value)
{
    if (span == 0.0f)
        return value;
    return tangent / span * distance + value;
}

/// The 2D Bezier slope factor: value offset times the span's length, over the time offset.
float HandleSlope(float valueOffset, float span, float timeOffset)
{
    const float slope = valueOffset * span;
    if (std::fabs(timeOffset) > kHandleEpsilon)
        return slope / timeOffset;
    return slope * kSteepHandle;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Envelope::Envelope() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum Envelope::Read(base::Stream& stream)
{
    mKeys.clear();
    std::uint32_t count = 0;
    if (base::StreamReadU32(stream, count) != OB_OK || base::StreamReadU32(stream, mPre) != OB_OK ||
        base::StreamReadU32(stream, mPost) != OB_OK)
    {
        OB_LOG(L"An envelope's header comes short.\n");
        return OB_FAIL;
    }
    const unsigned left = stream.GetBytesLeft();
    if (count > left / EnvelopeKey::kStoredSize)
    {
        OB_LOG(L"An envelope claims %d keys; only %d bytes are left.\n", static_cast<int>(count),
               static_cast<int>(left));
        return OB_FAIL;
    }
    std::vector<EnvelopeKey> keys(count);
    for (EnvelopeKey& key : keys)
    {
        if (ReadKey(stream, key) != OB_OK)
        {
            OB_LOG(L"An envelope's key comes short.\n");
            return OB_FAIL;
        }
    }
    mKeys = std::move(keys);
    return OB_OK;
}

float Envelope::Evaluate(float time) const
{
    if (mKeys.empty())
        return 0.0f;
    if (mKeys.size() == 1)
        return mKeys.front().value;
    const EnvelopeKey& first = mKeys.front();
    const EnvelopeKey& last = mKeys.back();
    float offset = 0.0f;
    if (time < first.time)
    {
        const EnvelopeKey& second = mKeys[1];
        switch (mPre)
        {
        case BEHAVIOUR_RESET:
            return 0.0f;
        case BEHAVIOUR_CONSTANT:
            return first.value;
        case BEHAVIOUR_LINEAR:
            return Extrapolate(Outgoing(first, second, nullptr), second.time - first.time, time - first.time,
                               first.value);
        default:
            Repeat(mPre, time, offset);
            break;
        }
    }
    else if (time > last.time)
    {
        const EnvelopeKey& beforeLast = mKeys[mKeys.size() - 2];
        switch (mPost)
        {
        case BEHAVIOUR_RESET:
            return 0.0f;
        case BEHAVIOUR_CONSTANT:
            return last.value;
        case BEHAVIOUR_LINEAR:
            return Extrapolate(Incoming(beforeLast, last, nullptr), last.time - beforeLast.time, time - last.time,
                               last.value);
        default:
            Repeat(mPost, time, offset);
            break;
        }
    }
    return ValueInSpan(time, offset);
}

float Envelope::Range(float time, float lo, float hi, int* periods)
{
    const float r = hi - lo;
    if (r == 0.0f)
    {
        if (periods != nullptr)
            *periods = 0;
        return lo;
    }
    const float w = time - r * std::floor((time - lo) / r);
    if (periods != nullptr)
        *periods = -TruncateToInt((w - time) / r + (w > time ? 0.5f : -0.5f));
    return w;
}

void Envelope::Hermite(float t, float& h1, float& h2, float& h3, float& h4)
{
    const float t2 = t * t;
    const float t3 = t * t2;
    h2 = 3.0f * t2 - 2.0f * t3;
    h1 = 1.0f - h2;
    h4 = t3 - t2;
    h3 = h4 - t2 + t;
}

float Envelope::Bezier(float x0, float x1, float x2, float x3, float t)
{
    const float c = 3.0f * (x1 - x0);
    const float b = 3.0f * (x2 - x1) - c;
    const float a = x3 - x0 - c - b;
    return a * t * t * t + b * t * t + c * t + x0;
}

float Envelope::Bez2Time(float x0, float x1, float x2, float x3, float time)
{
    float t0 = 0.0f;
    float t1 = 1.0f;
    float t = t0 + (t1 - t0) / 2.0f;
    float v = Bezier(x0, x1, x2, x3, t);
    for (int halvings = 0; halvings < kBez2MaxHalvings && std::fabs(time - v) > kBez2Precision; ++halvings)
    {
        if (v > time)
            t1 = t;
        else
            t0 = t;
        t = t0 + (t1 - t0) / 2.0f;
        v = Bezier(x0, x1, x2, x3, t);
    }
    return t;
}

float Envelope::Bez2(const EnvelopeKey& key0, const EnvelopeKey& key1, float time)
{
    const bool handle = key0.shape == SHAPE_BEZIER_2D;
    const float x1 = handle ? key0.time + key0.p2 : key0.time + (key1.time - key0.time) / 3.0f;
    const float t = Bez2Time(key0.time, x1, key1.time + key1.p0, key1.time, time);
    const float y1 = handle ? key0.value + key0.p3 : key0.value + key0.p1 / 3.0f;
    return Bezier(key0.value, y1, key1.value + key1.p1, key1.value, t);
}

float Envelope::Outgoing(const EnvelopeKey& key0, const EnvelopeKey& key1, const EnvelopeKey* previous)
{
    const float t = previous != nullptr ? (key1.time - key0.time) / (key1.time - previous->time) : 1.0f;
    const float d = key1.value - key0.value;
    switch (key0.shape)
    {
    case SHAPE_TCB:
    {
        const float a = (1.0f - key0.p0) * (1.0f + key0.p1) * (1.0f + key0.p2);
        const float b = (1.0f - key0.p0) * (1.0f - key0.p1) * (1.0f - key0.p2);
        if (previous == nullptr)
            return b * d;
        return t * (a * (key0.value - previous->value) + b * d);
    }
    case SHAPE_HERMITE:
    case SHAPE_BEZIER:
        return previous != nullptr ? key0.p1 * t : key0.p1;
    case SHAPE_LINEAR:
        return previous != nullptr ? t * (key0.value - previous->value + d) : d;
    case SHAPE_BEZIER_2D:
        return HandleSlope(key0.p3, key1.time - key0.time, key0.p2);
    default:
        return 0.0f;
    }
}

float Envelope::Incoming(const EnvelopeKey& key0, const EnvelopeKey& key1, const EnvelopeKey* next)
{
    const float t = next != nullptr ? (key1.time - key0.time) / (next->time - key0.time) : 1.0f;
    const float d = key1.value - key0.value;
    switch (key1.shape)
    {
    case SHAPE_TCB:
    {
        const float a = (1.0f - key1.p0) * (1.0f - key1.p1) * (1.0f + key1.p2);
        const float b = (1.0f - key1.p0) * (1.0f + key1.p1) * (1.0f - key1.p2);
        if (next == nullptr)
            return a * d;
        return t * (b * (next->value - key1.value) + a * d);
    }
    case SHAPE_HERMITE:
    case SHAPE_BEZIER:
        return next != nullptr ? key1.p0 * t : key1.p0;
    case SHAPE_LINEAR:
        return next != nullptr ? t * (next->value - key1.value + d) : d;
    case SHAPE_BEZIER_2D:
        return HandleSlope(key1.p1, key1.time - key0.time, key1.p0);
    default:
        return 0.0f;
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Envelope::Repeat(std::uint32_t behaviour, float& time, float& offset) const
{
    const EnvelopeKey& first = mKeys.front();
    const EnvelopeKey& last = mKeys.back();
    int periods = 0;
    switch (behaviour)
    {
    case BEHAVIOUR_REPEAT:
        time = Range(time, first.time, last.time, nullptr);
        break;
    case BEHAVIOUR_OSCILLATE:
        time = Range(time, first.time, last.time, &periods);
        // An odd period runs backwards: mirrored within the keys' span.
        if (periods % 2 != 0)
            time = first.time + last.time - time;
        break;
    case BEHAVIOUR_OFFSET_REPEAT:
        time = Range(time, first.time, last.time, &periods);
        offset = static_cast<float>(periods) * (last.value - first.value);
        break;
    default:
        // Unknown codes evaluate the time as if it lay inside the keys.
        break;
    }
}

float Envelope::ValueInSpan(float time, float offset) const
{
    // The span: the first key whose follower (with the tolerance) is not before the time; past
    // every key, the last span.
    std::size_t index = mKeys.size() - 2;
    for (std::size_t i = 0; i + 1 < mKeys.size(); ++i)
    {
        if (!(mKeys[i + 1].time + kSpanTolerance < time))
        {
            index = i;
            break;
        }
    }
    const EnvelopeKey& key0 = mKeys[index];
    const EnvelopeKey& key1 = mKeys[index + 1];
    if (time == key0.time)
        return key0.value + offset;
    if (time == key1.time)
        return key1.value + offset;
    // A span of no length has no inside: its end key holds.
    if (key1.time == key0.time)
        return key1.value + offset;

    const float t = (time - key0.time) / (key1.time - key0.time);
    switch (key1.shape)
    {
    case SHAPE_TCB:
    case SHAPE_HERMITE:
    case SHAPE_BEZIER:
    {
        const EnvelopeKey* previous = index > 0 ? &mKeys[index - 1] : nullptr;
        const EnvelopeKey* next = index + 2 < mKeys.size() ? &mKeys[index + 2] : nullptr;
        const float out = Outgoing(key0, key1, previous);
        const float in = Incoming(key0, key1, next);
        float h1 = 0.0f;
        float h2 = 0.0f;
        float h3 = 0.0f;
        float h4 = 0.0f;
        Hermite(t, h1, h2, h3, h4);
        return h1 * key0.value + h2 * key1.value + h3 * out + h4 * in + offset;
    }
    case SHAPE_LINEAR:
        return key0.value + (key1.value - key0.value) * t + offset;
    case SHAPE_STEPPED:
        return key0.value + offset;
    case SHAPE_BEZIER_2D:
        return Bez2(key0, key1, time) + offset;
    default:
        return offset;
    }
}

} // namespace animation
