#include "Core/Render/ImageFileCheck.h"

#include "Tests/Support/Bytes.h"
#include "Tests/Support/ImageFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using test::GifFrame;

std::wstring FaultOf(const std::wstring& extension, const std::string& bytes)
{
    return render::FindImageFileFault(extension, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

/// A file and a part of the fault it must get; an empty part for a file DevIL may read.
struct Case
{
    const char* name;
    std::wstring extension;
    std::string bytes;
    std::wstring fault;
};

void ExpectFaults(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::wstring fault = FaultOf(c.extension, c.bytes);
        if (c.fault.empty())
            EXPECT_EQ(fault, L"");
        else
            EXPECT_NE(fault.find(c.fault), std::wstring::npos) << testing::PrintToString(fault);
    }
}

/// bytes with the big-endian 16-bit value written at offset.
std::string WithBigEndian16(std::string bytes, std::size_t offset, unsigned value)
{
    bytes.at(offset) = static_cast<char>(value >> 8);
    bytes.at(offset + 1) = static_cast<char>(value & 0xFF);
    return bytes;
}

/// bytes with other written over them at offset.
std::string With(std::string bytes, std::size_t offset, const std::string& other)
{
    return bytes.replace(offset, other.size(), other);
}

/// The offset of the start-of-frame marker of picture.jpg.
std::size_t FrameMarkerOf(const std::string& jpeg)
{
    const std::size_t at = jpeg.find("\xFF\xC0");
    EXPECT_NE(at, std::string::npos);
    return at;
}

TEST(ImageFileCheckTest, EveryGifFrameMustLieOnItsLogicalScreen)
{
    const std::wstring outside = L"lies outside the logical screen of 100 x 100";
    ExpectFaults({
        {"one frame filling the screen", L".gif", test::MakeGif(8, 8, {{0, 0, 8, 8}}), L""},
        {"frames ending on the screen's edges", L".gif", test::MakeGif(100, 100, {{0, 0, 2, 2}, {98, 97, 2, 3}}), L""},
        {"a second frame at 65535, 65535", L".gif", test::MakeGif(100, 100, {{0, 0, 2, 2}, {65535, 65535, 1, 1}}),
         L"a frame of 1 x 1 pixels at (65535, 65535) " + outside},
        {"a frame one pixel too wide", L".gif", test::MakeGif(100, 100, {{0, 0, 2, 2}, {98, 0, 3, 2}}), outside},
        {"a frame one pixel too tall", L".gif", test::MakeGif(100, 100, {{0, 0, 2, 2}, {0, 98, 2, 3}}), outside},
        {"a first frame outside", L".gif", test::MakeGif(100, 100, {{99, 99, 2, 2}, {0, 0, 2, 2}}), outside},
        {"a frame on a screen without pixels", L".gif", test::MakeGif(0, 0, {{0, 0, 1, 1}}), L"screen of 0 x 0"},
    });
}

TEST(ImageFileCheckTest, HeadersGivingASideAboveTheLimitAreRefused)
{
    const std::string png = test::ReadImageFixture("picture.png");
    const std::string tga = test::ReadImageFixture("picture.tga");
    const std::string bmp = test::ReadImageFixture("picture.bmp");
    const std::string jpeg = test::ReadImageFixture("picture.jpg");
    const std::size_t frame = FrameMarkerOf(jpeg);
    const std::wstring tooLarge = L"pixels, more than 16384 a side";
    ExpectFaults({
        {"PNG of 16385 x 8", L".png", With(png, 16, std::string("\x00\x00\x40\x01", 4)), L"16385 x 8 " + tooLarge},
        {"PNG of 8 x 4294967295", L".png", With(png, 20, "\xFF\xFF\xFF\xFF"), L"8 x 4294967295 " + tooLarge},
        {"GIF screen of 16385 x 1", L".gif", test::MakeGif(16385, 1, {{0, 0, 1, 1}}), tooLarge},
        {"GIF screen of 16384 x 16384", L".gif", test::MakeGif(16384, 16384, {{0, 0, 2, 2}}), L""},
        {"TGA of 8 x 16385", L".tga", With(tga, 14, test::U16(16385)), L"8 x 16385 " + tooLarge},
        {"BMP of 16385 x 8", L".bmp", With(bmp, 18, test::I32(16385)), tooLarge},
        {"BMP stored top row first", L".bmp", With(bmp, 22, test::I32(-8)), L""},
        {"BMP of 8 x -16385", L".bmp", With(bmp, 22, test::I32(-16385)), L"8 x 16385 " + tooLarge},
        {"BMP of 8 x -2147483648", L".bmp", With(bmp, 22, test::I32(INT32_MIN)), L"8 x 2147483648 " + tooLarge},
        {"old BMP header of 16385 x 8", L".bmp", With(bmp, 14, test::U32(12) + test::U16(16385) + test::U16(8)),
         L"16385 x 8 " + tooLarge},
        {"JPEG of 20000 x 8", L".jpg", WithBigEndian16(jpeg, frame + 7, 20000), L"20000 x 8 " + tooLarge},
        {"JPEG of 8 x 65535", L".jpg", WithBigEndian16(jpeg, frame + 5, 65535), L"8 x 65535 " + tooLarge},
        {"JPEG of 20000 x 8 after bytes that are no marker", L".jpg",
         jpeg.substr(0, frame) + "\x01\x02\xFF\xFF" + WithBigEndian16(jpeg, frame + 7, 20000).substr(frame), tooLarge},
        {"JPEG without a frame before its scan", L".jpg",
         jpeg.substr(0, frame) + std::string("\xFF\xDA\x00\x02\xFF\xD9", 6), L""},
    });
}

TEST(ImageFileCheckTest, JpegSegmentsAndScansMustEndWithinTheFile)
{
    const std::string jpeg = test::ReadImageFixture("picture.jpg");
    const std::size_t frame = FrameMarkerOf(jpeg);
    const std::string header = jpeg.substr(0, 20); // SOI and the start of the JFIF segment
    ExpectFaults({
        {"the whole file", L".jpg", jpeg, L""},
        {"bytes after the end-of-image marker", L".jpg", jpeg + "tail", L""},
        {"cut in its last scan", L".jpg", jpeg.substr(0, jpeg.size() - 2), L"ends before its picture"},
        {"cut inside its frame segment", L".jpg", jpeg.substr(0, frame + 6), L"ends before its picture"},
        {"a segment longer than the file", L".jpg", WithBigEndian16(header, 4, 0x4210), L"ends before its picture"},
        {"a segment longer than the file after a 0xFF 0x00", L".jpg",
         std::string("\xFF\xD8\xFF\x00\x00\x0A\x38\xFF\x00\x00\x0A\x38\xFF\xFE\xFF\xD9", 16),
         L"ends before its picture"},
        {"a segment shorter than its length field", L".jpg", WithBigEndian16(jpeg, 4, 1), L"a length too short"},
        {"a frame segment too short for its sides", L".jpg", WithBigEndian16(jpeg, frame + 2, 6),
         L"a length too short"},
    });
}

TEST(ImageFileCheckTest, TheExtensionNotTheContentChoosesTheCheck)
{
    const std::string png = test::ReadImageFixture("picture.png");
    const std::string gif = test::ReadImageFixture("picture.gif");
    const std::string tga = test::ReadImageFixture("picture.tga");
    ExpectFaults({
        {"every fixture under its own extension", L".png", png, L""},
        {"a GIF", L".gif", gif, L""},
        {"a TGA", L".tga", tga, L""},
        {"a BMP", L".bmp", test::ReadImageFixture("picture.bmp"), L""},
        {"a JPEG", L".jpg", test::ReadImageFixture("picture.jpg"), L""},
        {"characters after the fourth do not count", L".pngx", png, L""},
        {"a PNG in a .gif", L".gif", png, L"the file is not a GIF picture"},
        {"a GIF in a .png", L".png", gif, L"the file is not a PNG picture"},
        {"a PNG in a .bmp", L".bmp", png, L"the file is not a BMP picture"},
        {"a PNG in a .jpg", L".jpg", png, L"the file is not a JPEG picture"},
        {"a file no DevIL reader is chosen for", L".dds", std::string(4, '\0'), L""},
    });
}

} // namespace
