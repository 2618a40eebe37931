#pragma once

#include <string>

namespace datagen
{

/// The pictures of the particle effects, one atlas image of 4 × 4 frames of 64 × 64 pixels,
/// drawn white (effects tint them through their colour keys) except where a frame has colours of
/// its own.
class ParticleAtlas
{
public:
    /// The frames.
    enum Frame
    {
        Glow,      ///< soft round light
        Spark,     ///< four-pointed sparkle
        Ring,      ///< soft ring
        Dot,       ///< small round dot
        Puff,      ///< fluffy cloud puff
        Petal,     ///< leaf or petal
        Butterfly, ///< a butterfly, wings open
        Ray,       ///< a long wedge of light from the left edge
        Shard,     ///< a rounded chip shard
        Smoke,     ///< grey smoke puff
        Star,      ///< five-pointed star
        Bolt,      ///< a jagged spark
        Flare,     ///< bright cross flare
        Bubble,    ///< a bubble with a rim and a glint
        Flame,     ///< an elongated soft flame
        Firefly,   ///< a glow with a hot core
    };

    /// Frames across and down.
    static constexpr int kColumns = 4;
    /// Edge of one frame in pixels.
    static constexpr int kFrame = 64;

    /// The atlas as PNG bytes; empty when cairo fails.
    static std::string Draw();
    /// The frame's texture rectangle (u0, v0, u1, v1), half a texel inside its edges.
    static void Rect(Frame frame, float rect[4]);
};

} // namespace datagen
