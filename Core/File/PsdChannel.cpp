#include "Core/File/PsdChannel.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace file
{

namespace
{

/// More than zlib's largest expansion (about 1032 output bytes per input byte).
constexpr std::uint64_t kZipMostRatio = 1100;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool PsdChannel::Decode(int compression, const std::vector<std::uint8_t>& data, int width, int height,
                        std::vector<std::uint8_t>& plane, std::wstring& error)
{
    plane.clear();
    if (!CanHold(compression, data.size(), width, height))
    {
        error = L"channel data too short for its layer";
        return false;
    }
    plane.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    switch (compression)
    {
    case PSD_COMPRESSION_RAW:
        return DecodeRaw(data, plane, error);
    case PSD_COMPRESSION_RLE:
        return DecodeRle(data, width, height, plane, error);
    case PSD_COMPRESSION_ZIP:
        return DecodeZip(data, plane, error);
    case PSD_COMPRESSION_ZIP_PREDICTION:
        if (!DecodeZip(data, plane, error))
            return false;
        UndoPrediction(plane, width, height);
        return true;
    default:
        error = L"unknown channel compression";
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool PsdChannel::CanHold(int compression, std::size_t size, int width, int height)
{
    const auto rows = static_cast<std::uint64_t>(height);
    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * rows;
    switch (compression)
    {
    case PSD_COMPRESSION_RAW:
        return size >= bytes;
    case PSD_COMPRESSION_RLE:
        // A row count, then at least one two-byte run per 128 pixels.
        return size >= rows * (2 + 2 * ((static_cast<std::uint64_t>(width) + 127) / 128));
    case PSD_COMPRESSION_ZIP:
    case PSD_COMPRESSION_ZIP_PREDICTION:
        return (size + 1) * kZipMostRatio >= bytes;
    default:
        return true; // refused by Decode
    }
}

bool PsdChannel::DecodeRaw(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& plane, std::wstring& error)
{
    if (data.size() < plane.size())
    {
        error = L"uncompressed channel data too short";
        return false;
    }
    std::copy_n(data.begin(), plane.size(), plane.begin());
    return true;
}

bool PsdChannel::DecodeRle(const std::vector<std::uint8_t>& data, int width, int height,
                           std::vector<std::uint8_t>& plane, std::wstring& error)
{
    const std::size_t rows = static_cast<std::size_t>(height);
    if (data.size() < 2 * rows)
    {
        error = L"RLE row counts missing";
        return false;
    }
    std::size_t offset = 2 * rows;
    for (std::size_t row = 0; row < rows; ++row)
    {
        const std::size_t count = static_cast<std::size_t>(data[2 * row] << 8 | data[2 * row + 1]);
        if (count > data.size() - offset ||
            !UnpackRow(data.data() + offset, count, plane.data() + row * static_cast<std::size_t>(width), width))
        {
            error = L"RLE row does not fit its layer";
            return false;
        }
        offset += count;
    }
    return true;
}

bool PsdChannel::UnpackRow(const std::uint8_t* packed, std::size_t count, std::uint8_t* row, int width)
{
    const auto size = static_cast<std::size_t>(width);
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < count)
    {
        const auto header = static_cast<std::int8_t>(packed[in++]);
        if (header == -128)
            continue; // no operation
        if (header >= 0)
        {
            const std::size_t literal = static_cast<std::size_t>(header) + 1;
            if (literal > count - in || literal > size - out)
                return false;
            std::memcpy(row + out, packed + in, literal);
            in += literal;
            out += literal;
            continue;
        }
        const std::size_t repeat = static_cast<std::size_t>(1 - header);
        if (in >= count || repeat > size - out)
            return false;
        std::memset(row + out, packed[in++], repeat);
        out += repeat;
    }
    return out == size;
}

bool PsdChannel::DecodeZip(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& plane, std::wstring& error)
{
    if (plane.empty())
        return true;
    if (data.size() > std::numeric_limits<uInt>::max() || plane.size() > std::numeric_limits<uInt>::max())
    {
        error = L"ZIP channel too large";
        return false;
    }
    z_stream zip{};
    if (inflateInit(&zip) != Z_OK)
    {
        error = L"ZIP decoder cannot start";
        return false;
    }
    zip.next_in = const_cast<Bytef*>(data.data());
    zip.avail_in = static_cast<uInt>(data.size());
    zip.next_out = plane.data();
    zip.avail_out = static_cast<uInt>(plane.size());
    int status = Z_OK;
    while (status == Z_OK && zip.avail_out > 0)
        status = inflate(&zip, Z_NO_FLUSH);
    inflateEnd(&zip);
    // The plane must be filled; what the stream holds beyond it is not used.
    if (zip.avail_out == 0 && (status == Z_OK || status == Z_STREAM_END))
        return true;
    error = L"ZIP channel data corrupt or too short";
    return false;
}

void PsdChannel::UndoPrediction(std::vector<std::uint8_t>& plane, int width, int height)
{
    const auto columns = static_cast<std::size_t>(width);
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
    {
        std::uint8_t* line = plane.data() + row * columns;
        for (std::size_t x = 1; x < columns; ++x)
            line[x] = static_cast<std::uint8_t>(line[x] + line[x - 1]);
    }
}

} // namespace file
