#pragma once

#include <string>

namespace datagen
{

/// The pictures of the eight chapter backgrounds and the shared pieces of their scenes, drawn in
/// the art direction of Style.h. Each background is three plates centred on the scene's origin:
/// the sky (1366 × 768, the whole visible screen), a far layer (1366 × 420, its foot on the
/// screen's foot) and a near layer (1366 × 240, likewise), plus a sparkle layer (683 × 384, drawn
/// twice its size) for the chapters that twinkle.
class BackgroundArt
{
public:
    /// Chapters.
    static constexpr int kChapters = 8;
    /// Plate sizes in pixels.
    static constexpr int kWidth = 1366;
    /// See kWidth.
    static constexpr int kHeight = 768;
    /// See kWidth.
    static constexpr int kFarHeight = 420;
    /// See kWidth.
    static constexpr int kNearHeight = 240;

    /// The sky plate of chapter (1..8) as PNG bytes.
    static std::string Sky(int chapter);
    /// The far layer of chapter.
    static std::string Far(int chapter);
    /// The near layer of chapter.
    static std::string Near(int chapter);
    /// The sparkle layer of chapter; empty when the chapter has none.
    static std::string Sparkles(int chapter);
    /// True when chapter's sky has drifting clouds.
    static bool HasClouds(int chapter);
    /// A drifting cloud, 320 × 160.
    static std::string Cloud();
    /// A soft round glow, 256 × 256 (sun haloes, lightning sparks).
    static std::string Glow();
    /// A lightning bolt strip, 512 × 64, left edge to right edge; variant 0 or 1.
    static std::string Bolt(int variant);
};

} // namespace datagen
