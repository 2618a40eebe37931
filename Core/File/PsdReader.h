#pragma once

#include "Core/Base/Result.h"
#include "Core/File/PsdLayerRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace base
{
class Stream;
}

namespace file
{

class PsdInput;

/// Reads what a layout needs from a Photoshop file (8-bit RGB, the classic format): the layer
/// records in file order (bottom-most first) with their names, rectangles, opacity, folder
/// markers and pixels, decoded from uncompressed, RLE or ZIP channel data. Layer masks and
/// extra channels are skipped; the merged image is not read. A record whose rectangle is written
/// backwards (bottom above top or right left of left, as adjustment and fill layers write their
/// empty one) is an empty layer: 0 × 0 at its top-left corner, without pixels.
///
/// Every length in the file is checked against the bytes that hold it before anything is
/// allocated, and the layers' pixels are limited in all (kMaxPixels), so a corrupt or hostile
/// file fails with a reason instead of reading past its end or asking for gigabytes.
class PsdReader
{
public:
    /// The largest width or height of a canvas or a layer.
    static constexpr int kMaxSide = 30000;

    /// The most pixels the layers of one file may hold together (256 MiB of ARGB values).
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{64} << 20;

    /// Reads every layer record of the file in stream, from its first byte. OB_FAIL when the
    /// file cannot be read; GetError then tells why and no layer is kept.
    OBResultEnum Read(base::Stream& stream);

    /// The layer records in file order.
    const std::vector<PsdLayerRecord>& GetLayers() const { return mLayers; }

    /// Why the last Read failed (with the byte it stopped at); empty after a success.
    const std::wstring& GetError() const { return mError; }

private:
    /// One channel of a layer record: its id (0 red, 1 green, 2 blue, -1 alpha, others
    /// skipped) and the length of its data with the compression code.
    struct Channel
    {
        int id = 0;
        std::uint32_t length = 0;
    };

    /// Checks signature, version, channel count, size, depth and colour mode.
    OBResultEnum ReadHeader(PsdInput& input);

    /// Skips a section of a u32 length (colour mode data, image resources).
    OBResultEnum SkipSection(PsdInput& input, const wchar_t* what);

    /// Reads the layer records and their channel data.
    OBResultEnum ReadLayerSection(PsdInput& input);

    /// Reads one layer record up to its channel data, which follows all records.
    OBResultEnum ReadRecord(PsdInput& input, std::uint64_t end, PsdLayerRecord& record, std::vector<Channel>& channels);

    /// Reads the record's variable part: mask and blending data (skipped), the Pascal name and
    /// the tagged blocks that give the Unicode name ("luni") and the folder type ("lsct", "lsdk").
    OBResultEnum ReadExtraData(PsdInput& input, std::uint64_t end, PsdLayerRecord& record);

    /// Reads the tagged blocks of a record up to end.
    OBResultEnum ReadTaggedBlocks(PsdInput& input, std::uint64_t end, PsdLayerRecord& record);

    /// Reads the Unicode name of a "luni" block of length bytes.
    OBResultEnum ReadUnicodeName(PsdInput& input, std::uint32_t length, std::wstring& name);

    /// Reads a layer's channel data and composes its pixels.
    OBResultEnum ReadPixels(PsdInput& input, std::uint64_t end, const std::vector<Channel>& channels,
                            PsdLayerRecord& record);

    /// Decodes one colour or alpha channel into its byte of each pixel.
    OBResultEnum ReadChannel(PsdInput& input, std::uint32_t length, int shift, PsdLayerRecord& record);

    /// Keeps reason and the position, drops the layers; returns OB_FAIL.
    OBResultEnum Fail(const PsdInput& input, const std::wstring& reason);

    std::vector<PsdLayerRecord> mLayers;
    std::wstring mError;
    std::uint64_t mPixelCount = 0;
};

} // namespace file
