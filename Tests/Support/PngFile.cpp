#include "Tests/Support/PngFile.h"

#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace test
{

std::string EncodePng(unsigned width, unsigned height, const std::vector<std::uint32_t>& pixels)
{
    if (width == 0 || height == 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        return {};
    // 0xAARRGGBB words lie in memory as B, G, R, A bytes.
    static_assert(std::endian::native == std::endian::little);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}

bool WritePng(const std::filesystem::path& path, unsigned width, unsigned height,
              const std::vector<std::uint32_t>& pixels)
{
    const std::string bytes = EncodePng(width, height, pixels);
    if (bytes.empty())
    {
        std::fprintf(stderr, "cannot encode a PNG of %u x %u pixels\n", width, height);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream.good())
    {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace test
