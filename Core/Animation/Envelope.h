#pragma once

#include "Core/Animation/EnvelopeKey.h"
#include "Core/Base/Result.h"

#include <cstdint>
#include <vector>

namespace base
{
class Stream;
}

namespace animation
{

/// A keyed curve of one animated channel, evaluated at a time in seconds. Each span between
/// two keys is shaped by the shape of its end key; a behaviour says what happens before the
/// first key and another what happens after the last one.
///
/// Stored form: u32 key count, u32 pre behaviour, u32 post behaviour, then the keys (36 bytes
/// each, see EnvelopeKey), in time order.
class Envelope
{
public:
    /// What happens outside the keys (the same codes before and after). Other codes evaluate
    /// as if the time were inside the keys.
    enum Behaviour : std::uint32_t
    {
        BEHAVIOUR_RESET = 0,         ///< the value is 0
        BEHAVIOUR_CONSTANT = 1,      ///< the end key's value
        BEHAVIOUR_REPEAT = 2,        ///< the keys repeat
        BEHAVIOUR_OSCILLATE = 3,     ///< the keys repeat, every other period mirrored
        BEHAVIOUR_OFFSET_REPEAT = 4, ///< the keys repeat, each period shifted by last minus first value
        BEHAVIOUR_LINEAR = 5,        ///< extrapolated along the end span's tangent
    };

    /// Both behaviours reset, no keys.
    Envelope();

    /// Reads the stored form. OB_FAIL (logged) when the header comes short, when the key count
    /// asks for more bytes than the stream has left, or when a key comes short; the envelope
    /// then holds no keys.
    OBResultEnum Read(base::Stream& stream);
    /// The value at time.
    float Evaluate(float time) const;

    /// The keys, in time order.
    const std::vector<EnvelopeKey>& GetKeys() const { return mKeys; }
    /// The behaviour before the first key.
    std::uint32_t GetPreBehaviour() const { return mPre; }
    /// The behaviour after the last key.
    std::uint32_t GetPostBehaviour() const { return mPost; }

    /// Wraps time into [lo, hi) of period hi - lo; the number of whole periods moved goes to
    /// *periods when given. A period of 0 gives lo and 0 periods.
    static float Range(float time, float lo, float hi, int* periods);
    /// The four Hermite basis weights at t: h1, h2 (values), h3, h4 (tangents).
    static void Hermite(float t, float& h1, float& h2, float& h3, float& h4);
    /// The cubic Bezier over control values x0 to x3 at parameter t.
    static float Bezier(float x0, float x1, float x2, float x3, float t);
    /// The parameter at which the Bezier over time controls x0 to x3 reaches time, found by at
    /// most 64 halvings of [0, 1] (a float stops changing after about 30).
    static float Bez2Time(float x0, float x1, float x2, float x3, float time);
    /// The value of the 2D Bezier span from key0 to key1 at time.
    static float Bez2(const EnvelopeKey& key0, const EnvelopeKey& key1, float time);
    /// The tangent leaving key0 towards key1 (previous: the key before key0, or null).
    static float Outgoing(const EnvelopeKey& key0, const EnvelopeKey& key1, const EnvelopeKey* previous);
    /// The tangent arriving at key1 from key0 (next: the key after key1, or null).
    static float Incoming(const EnvelopeKey& key0, const EnvelopeKey& key1, const EnvelopeKey* next);

private:
    void Repeat(std::uint32_t behaviour, float& time, float& offset) const;
    float ValueInSpan(float time, float offset) const;

    std::uint32_t mPre = BEHAVIOUR_RESET;
    std::uint32_t mPost = BEHAVIOUR_RESET;
    std::vector<EnvelopeKey> mKeys;
};

} // namespace animation
