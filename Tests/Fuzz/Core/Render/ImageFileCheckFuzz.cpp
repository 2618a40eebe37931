// A libFuzzer harness for the check that stands before DevIL: the first byte of an input picks
// the extension, the rest is the file. A file the check lets through is loaded by DevIL as the
// engine loads it, so a crash or a hang here is a hole in the check. Built with OB_FUZZ=ON and
// clang; see the README.

#include "Core/Render/ImageFileCheck.h"

#include <IL/il.h>

#include <cstddef>
#include <cstdint>

namespace
{

struct Kind
{
    const wchar_t* extension;
    ILenum type;
};

const Kind kKinds[] = {{L".gif", IL_GIF}, {L".png", IL_PNG}, {L".tga", IL_TGA}, {L".bmp", IL_BMP}, {L".jpg", IL_JPG}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const bool initialised = []
    {
        ilInit();
        return true;
    }();
    (void)initialised;
    const Kind& kind = kKinds[data[0] % (sizeof kKinds / sizeof kKinds[0])];
    const std::uint8_t* file = data + 1;
    const std::size_t fileSize = size - 1;
    if (!render::FindImageFileFault(kind.extension, file, fileSize).empty())
        return 0;
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    ilLoadL(kind.type, file, static_cast<ILuint>(fileSize));
    ilDeleteImages(1, &image);
    while (ilGetError() != IL_NO_ERROR)
    {
    }
    return 0;
}
