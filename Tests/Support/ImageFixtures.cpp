#include "Tests/Support/ImageFixtures.h"

#include "Core/Render/ImageData.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestFiles.h"

#include <cstring>

namespace test
{

std::string ReadImageFixture(const std::string& name)
{
    return ReadTestFile("Core/Render/fixtures/" + name);
}

void WriteImageFixture(const TempFolder& folder, const std::string& path, const std::string& name)
{
    folder.WriteFile(path, ReadImageFixture(name));
}

std::uint32_t PicturePixel(unsigned x, unsigned y, bool opaque)
{
    if (y < 4)
        return x < 4 ? 0xFFFF0000 : 0xFF00FF00;
    if (x < 4)
        return 0xFF0000FF;
    return opaque ? 0xFF000000 : 0x00000000;
}

std::vector<std::uint32_t> PicturePixels()
{
    std::vector<std::uint32_t> pixels;
    for (unsigned i = 0; i < kPictureSide * kPictureSide; ++i)
        pixels.push_back(PicturePixel(i % kPictureSide, i / kPictureSide));
    return pixels;
}

const std::vector<std::uint8_t>& AlphaRamp()
{
    static const std::vector<std::uint8_t> ramp = {0, 9, 10, 11, 49, 50, 51, 255};
    return ramp;
}

DecodedLevel DecodeLevel(render::ImageData& data, int level, unsigned rowBytes, unsigned rows)
{
    constexpr unsigned kPadding = 4;
    constexpr std::uint8_t kUnwritten = 0xCD;
    const unsigned pitch = rowBytes + kPadding;
    std::vector<std::uint8_t> destination(static_cast<std::size_t>(pitch) * rows, kUnwritten);
    DecodedLevel decoded;
    const auto bits = static_cast<unsigned>(data.GetWidth() * data.GetHeight());
    decoded.mask.Resize(bits, false);
    for (unsigned i = 0; i < bits; ++i)
        decoded.mask.Set(true, i);
    decoded.result = level == 0 ? data.Decode(static_cast<int>(pitch), destination.data(), &decoded.mask)
                                : data.DecodeLevel(level, static_cast<int>(pitch), destination.data());
    for (unsigned row = 0; row < rows; ++row)
    {
        const std::uint8_t* start = destination.data() + static_cast<std::size_t>(row) * pitch;
        decoded.bytes.insert(decoded.bytes.end(), start, start + rowBytes);
        for (unsigned i = rowBytes; i < pitch; ++i)
            decoded.paddingKept = decoded.paddingKept && start[i] == kUnwritten;
    }
    return decoded;
}

std::vector<std::uint32_t> Pixels(const DecodedLevel& level)
{
    std::vector<std::uint32_t> pixels(level.bytes.size() / 4);
    std::memcpy(pixels.data(), level.bytes.data(), pixels.size() * 4);
    return pixels;
}

std::string MakeDds(const DdsHeader& header, const std::string& data)
{
    std::string fields(124, '\0');
    const auto put = [&fields](unsigned offset, std::uint32_t value) { fields.replace(offset, 4, U32(value)); };
    put(0, 124);
    put(4, 0x1007 | (header.levels > 1 ? 0x20000 : 0));
    put(8, header.height);
    put(12, header.width);
    put(24, header.levels);
    put(72, 32);
    if (!header.fourCc.empty())
    {
        put(76, 0x4);
        fields.replace(80, 4, header.fourCc.substr(0, 4));
    }
    else
    {
        put(76, 0x41);
        put(84, header.bitCount);
        put(88, header.redMask);
        put(92, header.greenMask);
        put(96, header.blueMask);
        put(100, 0xFF000000u);
    }
    put(104, 0x1000);
    return "DDS " + fields + data;
}

std::string MakeGif(unsigned width, unsigned height, const std::vector<GifFrame>& frames)
{
    constexpr unsigned kClear = 4;
    constexpr unsigned kEnd = 5;
    std::string gif = "GIF89a" + U16(static_cast<std::uint16_t>(width)) + U16(static_cast<std::uint16_t>(height));
    gif += std::string("\x80\x00\x00", 3) + std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
    for (const GifFrame& frame : frames)
    {
        gif += ',' + U16(static_cast<std::uint16_t>(frame.left)) + U16(static_cast<std::uint16_t>(frame.top)) +
               U16(static_cast<std::uint16_t>(frame.width)) + U16(static_cast<std::uint16_t>(frame.height));
        gif += std::string("\x00\x02", 2); // no local table; LZW code size 2
        std::string codes;
        std::uint32_t bits = 0;
        unsigned count = 0;
        const auto put = [&](unsigned code)
        {
            bits |= code << count;
            for (count += 3; count >= 8; count -= 8, bits >>= 8)
                codes += static_cast<char>(bits & 0xFF);
        };
        const unsigned pixels = frame.width * frame.height;
        for (unsigned i = 0; i < pixels; ++i)
        {
            if (i % 2 == 0)
                put(kClear);
            put(i % frame.width % 2);
        }
        put(kEnd);
        if (count > 0)
            codes += static_cast<char>(bits & 0xFF);
        for (std::size_t at = 0; at < codes.size(); at += 255)
        {
            const std::string block = codes.substr(at, 255);
            gif += static_cast<char>(block.size()) + block;
        }
        gif += '\0';
    }
    return gif + ';';
}

} // namespace test
