#pragma once

#include "Core/Base/Rect.h"
#include "Core/File/PsdLayerRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// The Photoshop files of Tests/Core/File/fixtures, made by other programs (see the README there),
// and what they hold.

namespace test
{

/// One layer record of a fixture as its maker wrote it.
struct FixtureLayer
{
    std::wstring name;
    base::Rect rect;
    int opacity = 255;
    file::PsdLayerTypeEnum type = file::PSD_LAYER_NORMAL;
    int number = -1; ///< the picture's number in the pixel rule; -1 without pixels
    bool hasAlpha = true;
};

/// The records of layout_rle.psd, layout_raw.psd and layout_zip.psd, bottom-most first:
/// Background, a folder "menu" with "play" and "quit", "hit|box", "pivot|center", "étoile", "title".
const std::vector<FixtureLayer>& LayoutFixtureLayers();

/// The records of flat_raw.psd: Background, "play" and "pivot|center".
const std::vector<FixtureLayer>& FlatFixtureLayers();

/// The bytes of the fixture file name; the test fails when it cannot be read.
std::string ReadFixture(const std::string& name);

/// flat_raw.psd with the rectangle of its "play" record written the way adjustment and fill
/// layers write their empty one: right = left − 1 with rightOfLeft false, bottom = top − 1 with
/// belowTop false. Its channel data stay as they were.
std::string FlatFixtureWithBackwardsPlay(bool rightOfLeft, bool belowTop);

/// The pixels 0xAARRGGBB of a fixture layer, row by row, by the rule its maker drew them with:
/// at (x, y) from the layer's corner R = 37x + 50n, G = 23y + 11n, B = 40n (each mod 256) and
/// A = 128 where (x + y) mod 3 is 0 in a layer with alpha, else 255.
std::vector<std::uint32_t> FixturePixels(const FixtureLayer& layer);

/// The pixels as bytes, each value low byte first (B, G, R, A).
std::string PixelBytes(const std::vector<std::uint32_t>& pixels);

} // namespace test
