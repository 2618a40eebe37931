#pragma once

#include "Core/Animation/Envelope.h"
#include "Core/Base/Result.h"

namespace base
{
class Stream;
}

namespace animation
{

/// The colour channels of a scene object: red, green, blue and the tint amount, each 0 to 1.
class SceneColor
{
public:
    /// The channels, in stored order.
    enum Channel
    {
        COLOR_RED = 0,   ///< red
        COLOR_GREEN = 1, ///< green
        COLOR_BLUE = 2,  ///< blue
        COLOR_TINT = 3,  ///< tint amount
        COLOR_COUNT = 4, ///< the number of channels
    };

    /// Reads the four envelopes in order; the first failure is returned.
    OBResultEnum Read(base::Stream& stream);

    /// The envelope of channel (a Channel below COLOR_COUNT).
    const Envelope& GetEnvelope(int channel) const { return mEnvelopes[channel]; }

private:
    Envelope mEnvelopes[COLOR_COUNT];
};

} // namespace animation
