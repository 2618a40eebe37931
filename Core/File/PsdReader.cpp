#include "Core/File/PsdReader.h"

#include "Core/Base/Strings.h"
#include "Core/File/PsdChannel.h"
#include "Core/File/PsdInput.h"

#include <cstdlib>
#include <cstring>

namespace file
{

namespace
{

constexpr std::uint16_t kVersion = 1;
constexpr std::uint16_t kMaxChannels = 56;
constexpr std::uint16_t kDepth = 8;
constexpr std::uint16_t kModeRgb = 3;

// Section divider types of an "lsct" or "lsdk" block.
constexpr std::uint32_t kDividerOpenFolder = 1;
constexpr std::uint32_t kDividerClosedFolder = 2;
constexpr std::uint32_t kDividerBoundingMarker = 3;

/// True when the four bytes are tag.
bool IsTag(const char (&bytes)[4], const char* tag)
{
    return std::memcmp(bytes, tag, 4) == 0;
}

/// The bit position of a channel's byte in a 0xAARRGGBB value; -1 for channels not drawn.
int ChannelShift(int id)
{
    // clang-format off
    switch (id)
    {
    case 0: return 16;
    case 1: return 8;
    case 2: return 0;
    case -1: return 24;
    default: return -1;
    }
    // clang-format on
}

/// The layer type of a section divider type.
PsdLayerTypeEnum DividerType(std::uint32_t divider)
{
    if (divider == kDividerOpenFolder || divider == kDividerClosedFolder)
        return PSD_LAYER_FOLDER;
    if (divider == kDividerBoundingMarker)
        return PSD_LAYER_FOLDER_END;
    return PSD_LAYER_NORMAL;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum PsdReader::Read(base::Stream& stream)
{
    mLayers.clear();
    mError.clear();
    mPixelCount = 0;
    PsdInput input(stream);
    if (ReadHeader(input) != OB_OK || SkipSection(input, L"colour mode data") != OB_OK ||
        SkipSection(input, L"image resources") != OB_OK || ReadLayerSection(input) != OB_OK)
    {
        return OB_FAIL;
    }
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum PsdReader::ReadHeader(PsdInput& input)
{
    char signature[4] = {};
    std::uint16_t version = 0;
    std::uint16_t channels = 0;
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::uint16_t depth = 0;
    std::uint16_t mode = 0;
    if (!input.ReadBytes(signature, 4) || !input.ReadU16(version) || !input.Skip(6) || !input.ReadU16(channels) ||
        !input.ReadU32(height) || !input.ReadU32(width) || !input.ReadU16(depth) || !input.ReadU16(mode))
    {
        return Fail(input, L"file header truncated");
    }
    if (!IsTag(signature, "8BPS"))
        return Fail(input, L"not a Photoshop file");
    if (version != kVersion)
        return Fail(input, L"unsupported format version " + std::to_wstring(version));
    if (channels == 0 || channels > kMaxChannels)
        return Fail(input, L"bad channel count " + std::to_wstring(channels));
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return Fail(input, L"bad canvas size " + std::to_wstring(width) + L" x " + std::to_wstring(height));
    if (depth != kDepth)
        return Fail(input, L"unsupported depth of " + std::to_wstring(depth) + L" bits");
    if (mode != kModeRgb)
        return Fail(input, L"unsupported colour mode " + std::to_wstring(mode) + L" (RGB only)");
    return OB_OK;
}

OBResultEnum PsdReader::SkipSection(PsdInput& input, const wchar_t* what)
{
    std::uint32_t length = 0;
    if (!input.ReadU32(length) || !input.Skip(length))
        return Fail(input, std::wstring(what) + L" truncated");
    return OB_OK;
}

OBResultEnum PsdReader::ReadLayerSection(PsdInput& input)
{
    std::uint32_t sectionLength = 0;
    if (!input.ReadU32(sectionLength) || sectionLength > input.GetLeft())
        return Fail(input, L"layer section truncated");
    if (sectionLength == 0)
        return OB_OK;
    const std::uint64_t sectionEnd = input.GetPosition() + sectionLength;
    std::uint32_t infoLength = 0;
    if (!input.ReadU32(infoLength) || infoLength > sectionEnd - input.GetPosition())
        return Fail(input, L"layer info longer than its section");
    if (infoLength == 0)
        return OB_OK;
    const std::uint64_t infoEnd = input.GetPosition() + infoLength;
    std::int16_t signedCount = 0;
    if (!input.ReadI16(signedCount))
        return Fail(input, L"layer count truncated");
    // A negative count says that the merged image's first alpha channel is its transparency.
    const int count = std::abs(static_cast<int>(signedCount));
    std::vector<std::vector<Channel>> channels;
    for (int i = 0; i < count; ++i)
    {
        PsdLayerRecord record;
        std::vector<Channel> recordChannels;
        if (ReadRecord(input, infoEnd, record, recordChannels) != OB_OK)
            return OB_FAIL;
        mLayers.push_back(std::move(record));
        channels.push_back(std::move(recordChannels));
    }
    for (std::size_t i = 0; i < mLayers.size(); ++i)
    {
        if (ReadPixels(input, infoEnd, channels[i], mLayers[i]) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum PsdReader::ReadRecord(PsdInput& input, std::uint64_t end, PsdLayerRecord& record,
                                   std::vector<Channel>& channels)
{
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::uint16_t channelCount = 0;
    if (!input.ReadI32(top) || !input.ReadI32(left) || !input.ReadI32(bottom) || !input.ReadI32(right) ||
        !input.ReadU16(channelCount))
    {
        return Fail(input, L"layer record truncated");
    }
    std::int64_t width = static_cast<std::int64_t>(right) - left;
    std::int64_t height = static_cast<std::int64_t>(bottom) - top;
    // Adjustment and fill layers write their empty rectangle with bottom above top or right left
    // of left: such a layer has no pixels.
    if (width < 0 || height < 0)
        width = height = 0;
    if (width > kMaxSide || height > kMaxSide)
        return Fail(input, L"bad layer rectangle");
    if (channelCount > kMaxChannels)
        return Fail(input, L"bad layer channel count " + std::to_wstring(channelCount));
    record.rect = base::Rect(left, top, static_cast<int>(width), static_cast<int>(height));
    for (std::uint16_t i = 0; i < channelCount; ++i)
    {
        std::int16_t id = 0;
        Channel channel;
        if (!input.ReadI16(id) || !input.ReadU32(channel.length))
            return Fail(input, L"layer record truncated");
        channel.id = id;
        channels.push_back(channel);
    }
    char signature[4] = {};
    char blendMode[4] = {};
    std::uint8_t opacity = 0;
    std::uint32_t extraLength = 0;
    if (!input.ReadBytes(signature, 4) || !input.ReadBytes(blendMode, 4) || !input.ReadU8(opacity) || !input.Skip(3) ||
        !input.ReadU32(extraLength))
    {
        return Fail(input, L"layer record truncated");
    }
    if (!IsTag(signature, "8BIM"))
        return Fail(input, L"layer record without its blend signature");
    if (input.GetPosition() > end || extraLength > end - input.GetPosition())
        return Fail(input, L"layer record longer than the layer info");
    record.opacity = opacity;
    const std::uint64_t extraEnd = input.GetPosition() + extraLength;
    if (ReadExtraData(input, extraEnd, record) != OB_OK)
        return OB_FAIL;
    if (!input.SeekTo(extraEnd))
        return Fail(input, L"layer record truncated");
    return OB_OK;
}

OBResultEnum PsdReader::ReadExtraData(PsdInput& input, std::uint64_t end, PsdLayerRecord& record)
{
    for (int block = 0; block < 2; ++block) // layer mask data, blending ranges
    {
        std::uint32_t length = 0;
        if (!input.ReadU32(length) || input.GetPosition() > end || length > end - input.GetPosition() ||
            !input.Skip(length))
        {
            return Fail(input, L"layer mask or blending data longer than its record");
        }
    }
    std::uint8_t nameLength = 0;
    if (!input.ReadU8(nameLength) || input.GetPosition() + nameLength > end)
        return Fail(input, L"layer name longer than its record");
    std::string name(nameLength, '\0');
    if (!input.ReadBytes(name.data(), nameLength))
        return Fail(input, L"layer name truncated");
    record.name = base::ToWide(name, base::ENCODING_ANSI);
    // The name with its length byte is padded to a multiple of 4 bytes.
    const std::uint64_t padded = input.GetPosition() + (3 - nameLength % 4);
    if (!input.SeekTo(std::min(padded, end)))
        return Fail(input, L"layer record truncated");
    return ReadTaggedBlocks(input, end, record);
}

OBResultEnum PsdReader::ReadTaggedBlocks(PsdInput& input, std::uint64_t end, PsdLayerRecord& record)
{
    constexpr std::uint64_t kBlockHeader = 12;
    while (end - input.GetPosition() >= kBlockHeader)
    {
        char signature[4] = {};
        char key[4] = {};
        std::uint32_t length = 0;
        if (!input.ReadBytes(signature, 4) || !input.ReadBytes(key, 4) || !input.ReadU32(length))
            return Fail(input, L"layer record truncated");
        if (!IsTag(signature, "8BIM") && !IsTag(signature, "8B64"))
            return OB_OK; // not a tagged block: the rest of the record is not ours to read
        if (length > end - input.GetPosition())
            return Fail(input, L"tagged block longer than its layer record");
        const std::uint64_t blockEnd = input.GetPosition() + length;
        if (IsTag(key, "luni") && ReadUnicodeName(input, length, record.name) != OB_OK)
            return OB_FAIL;
        std::uint32_t divider = 0;
        if ((IsTag(key, "lsct") || IsTag(key, "lsdk")) && length >= 4 && input.ReadU32(divider))
            record.type = DividerType(divider);
        if (!input.SeekTo(blockEnd))
            return Fail(input, L"layer record truncated");
    }
    return OB_OK;
}

OBResultEnum PsdReader::ReadUnicodeName(PsdInput& input, std::uint32_t length, std::wstring& name)
{
    std::uint32_t count = 0;
    if (length < 4 || !input.ReadU32(count) || count > (length - 4) / 2)
        return Fail(input, L"Unicode layer name longer than its block");
    std::u16string units(count, u'\0');
    for (char16_t& unit : units)
    {
        std::uint16_t value = 0;
        if (!input.ReadU16(value))
            return Fail(input, L"Unicode layer name truncated");
        unit = value;
    }
    while (!units.empty() && units.back() == u'\0')
        units.pop_back();
    name = base::FromUtf16(units);
    return OB_OK;
}

OBResultEnum PsdReader::ReadPixels(PsdInput& input, std::uint64_t end, const std::vector<Channel>& channels,
                                   PsdLayerRecord& record)
{
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(record.rect.w) * record.rect.h;
    mPixelCount += pixelCount;
    if (mPixelCount > kMaxPixels)
        return Fail(input, L"layers too large: more than " + std::to_wstring(kMaxPixels) + L" pixels in all");
    for (const Channel& channel : channels)
    {
        if (input.GetPosition() > end || channel.length > end - input.GetPosition())
            return Fail(input, L"channel data beyond the layer info");
        const std::uint64_t channelEnd = input.GetPosition() + channel.length;
        const int shift = ChannelShift(channel.id);
        if (pixelCount > 0 && shift >= 0 && ReadChannel(input, channel.length, shift, record) != OB_OK)
            return OB_FAIL;
        if (!input.SeekTo(channelEnd))
            return Fail(input, L"channel data truncated");
    }
    if (pixelCount > 0 && record.pixels.empty())
        return Fail(input, L"layer without colour or alpha channels");
    return OB_OK;
}

OBResultEnum PsdReader::ReadChannel(PsdInput& input, std::uint32_t length, int shift, PsdLayerRecord& record)
{
    std::uint16_t compression = 0;
    std::vector<std::uint8_t> data;
    if (length < 2 || !input.ReadU16(compression) || !input.ReadBlock(data, length - 2))
        return Fail(input, L"channel data truncated");
    std::vector<std::uint8_t> plane;
    std::wstring error;
    if (!PsdChannel::Decode(compression, data, record.rect.w, record.rect.h, plane, error))
        return Fail(input, error);
    // Opaque black until the channels say otherwise.
    if (record.pixels.empty())
        record.pixels.assign(plane.size(), 0xFF000000u);
    const std::uint32_t keep = ~(0xFFu << shift);
    for (std::size_t i = 0; i < plane.size(); ++i)
        record.pixels[i] = (record.pixels[i] & keep) | static_cast<std::uint32_t>(plane[i]) << shift;
    return OB_OK;
}

OBResultEnum PsdReader::Fail(const PsdInput& input, const std::wstring& reason)
{
    mError = reason + L" (at byte " + std::to_wstring(input.GetPosition()) + L")";
    mLayers.clear();
    return OB_FAIL;
}

} // namespace file
