#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace file
{

/// Compression codes of a Photoshop channel's data.
enum PsdCompressionEnum
{
    PSD_COMPRESSION_RAW = 0,            ///< the bytes as they are
    PSD_COMPRESSION_RLE = 1,            ///< a u16 byte count per row, then each row in PackBits
    PSD_COMPRESSION_ZIP = 2,            ///< one zlib stream
    PSD_COMPRESSION_ZIP_PREDICTION = 3, ///< one zlib stream of row-wise byte differences
};

/// Decodes the 8-bit data of one channel of a layer into a plane of width × height bytes,
/// row by row.
class PsdChannel
{
public:
    /// Decodes data (the channel's bytes after its compression code) into plane. False with
    /// the reason in error when the compression is unknown or the data does not hold exactly
    /// the plane's rows.
    static bool Decode(int compression, const std::vector<std::uint8_t>& data, int width, int height,
                       std::vector<std::uint8_t>& plane, std::wstring& error);

private:
    /// True when size bytes of data can hold a plane of width × height in the compression, so
    /// that no plane is allocated for data that cannot fill it.
    static bool CanHold(int compression, std::size_t size, int width, int height);

    /// Copies the first width × height bytes.
    static bool DecodeRaw(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& plane, std::wstring& error);

    /// Unpacks each row by its byte count.
    static bool DecodeRle(const std::vector<std::uint8_t>& data, int width, int height,
                          std::vector<std::uint8_t>& plane, std::wstring& error);

    /// Unpacks count PackBits bytes into the width bytes of row; false unless they make exactly the row.
    static bool UnpackRow(const std::uint8_t* packed, std::size_t count, std::uint8_t* row, int width);

    /// Inflates the zlib stream into the plane, which it must fill.
    static bool DecodeZip(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& plane, std::wstring& error);

    /// Turns row-wise differences back into values: each byte adds the one before it in its row.
    static void UndoPrediction(std::vector<std::uint8_t>& plane, int width, int height);
};

} // namespace file
