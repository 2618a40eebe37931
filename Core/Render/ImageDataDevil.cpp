#include "Core/Render/ImageDataDevil.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Stream.h"
#include "Core/Render/HitMask.h"
#include "Core/Render/ImageFileCheck.h"

#include <IL/il.h>

#include <algorithm>
#include <vector>

namespace render
{

namespace
{

constexpr int kAlphaThreshold = 50; // a pixel is hit where alpha is this or more

/// Decoders holding DevIL: it is initialised for the first and shut down after the last, so
/// that one decoder's shutdown never frees another's picture.
int gDevilUsers = 0;

void AcquireDevil()
{
    if (gDevilUsers++ == 0)
        ilInit();
}

void ReleaseDevil()
{
    if (--gDevilUsers == 0)
        ilShutDown();
}

/// Empties DevIL's error stack; true when it held an error.
bool TakeErrors()
{
    bool any = false;
    while (ilGetError() != IL_NO_ERROR)
        any = true;
    return any;
}

/// True unless the bound picture is stored as indices into a palette and one of them lies past
/// the palette's end (or the indices cannot be read).
bool IsEveryIndexInPalette()
{
    if (ilGetInteger(IL_IMAGE_FORMAT) != IL_COLOUR_INDEX)
        return true;
    const ILint colours = ilGetInteger(IL_PALETTE_NUM_COLS);
    const ILint size = ilGetInteger(IL_IMAGE_SIZE_OF_DATA);
    const ILubyte* indices = ilGetData();
    if (ilGetInteger(IL_IMAGE_BYTES_PER_PIXEL) != 1 || size < 0 || (size > 0 && indices == nullptr))
        return false;
    return std::all_of(indices, indices + size, [colours](ILubyte index) { return index < colours; });
}

ILenum TypeOfExtension(const std::wstring& extension)
{
    struct Entry
    {
        const wchar_t* extension;
        ILenum type;
    };
    static const Entry kTypes[] = {{L".bmp", IL_BMP}, {L".dds", IL_DDS}, {L".gif", IL_GIF},
                                   {L".jpg", IL_JPG}, {L".png", IL_PNG}, {L".tga", IL_TGA}};
    const std::wstring key = extension.substr(0, 4);
    for (const Entry& entry : kTypes)
    {
        if (key == entry.extension)
            return entry.type;
    }
    return IL_TYPE_UNKNOWN;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ImageDataDevil::~ImageDataDevil()
{
    ReleasePicture();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ImageDataDevil::Load(base::Stream* stream, const std::wstring& extension)
{
    ReleasePicture();
    mStream = stream;
    mExtension = extension;
    AcquireDevil();
    mDevilHeld = true;
    TakeErrors(); // left by earlier users
    ILuint image = 0;
    ilGenImages(1, &image);
    mImage = image;
    ilBindImage(image);
    if (ReadPicture(stream, extension) != OB_OK || TakeDescription() != OB_OK)
    {
        ReleasePicture();
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum ImageDataDevil::Decode(int pitch, void* destination, HitMask* mask)
{
    const auto width = static_cast<unsigned>(GetWidth());
    const auto height = static_cast<unsigned>(GetHeight());
    if (mPixels == nullptr)
    {
        OB_LOG(L"Image %s: there is no decoded picture to write\n", mExtension);
        return OB_FAIL;
    }
    if (CheckDestination(pitch, destination, width * 4, L"Image") != OB_OK)
        return OB_FAIL;
    for (unsigned i = 0; i < height; ++i)
    {
        const unsigned sourceRow = mFlipped ? height - 1 - i : i;
        const std::uint8_t* source = mPixels + static_cast<std::size_t>(sourceRow) * width * 4;
        auto* target = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(destination) +
                                                        static_cast<std::size_t>(i) * static_cast<unsigned>(pitch));
        for (unsigned j = 0; j < width; ++j, source += 4)
        {
            const std::uint32_t alpha = source[3];
            target[j] = alpha << 24 | static_cast<std::uint32_t>(source[0]) << 16 |
                        static_cast<std::uint32_t>(source[1]) << 8 | source[2];
            if (mask != nullptr)
                mask->Set(alpha >= kAlphaThreshold, j + i * width);
        }
    }
    ReleasePicture();
    return OB_OK;
}

bool ImageDataDevil::IsDevilRunning()
{
    return gDevilUsers > 0;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ImageDataDevil::Fail(const wchar_t* what)
{
    TakeErrors();
    OB_LOG(L"Image %s: %s\n", mExtension, what);
    return OB_FAIL;
}

OBResultEnum ImageDataDevil::ReadPicture(base::Stream* stream, const std::wstring& extension)
{
    if (stream == nullptr || stream->GetSize() == 0)
        return Fail(L"the file is empty");
    std::vector<std::uint8_t> bytes(stream->GetSize());
    stream->Seek(0, base::SEEK_FROM_BEGIN);
    if (stream->Read(bytes.data(), static_cast<unsigned>(bytes.size())) != bytes.size())
        return Fail(L"the file cannot be read whole");
    const std::wstring fault = FindImageFileFault(extension, bytes.data(), bytes.size());
    if (!fault.empty())
        return Fail(fault.c_str());
    if (!ilLoadL(TypeOfExtension(extension), bytes.data(), static_cast<ILuint>(bytes.size())) || TakeErrors())
        return Fail(L"the picture cannot be decoded");
    // DevIL looks colours up in the palette without checking the indices against its size.
    if (!IsEveryIndexInPalette())
        return Fail(L"a pixel names a colour its palette does not hold");
    // Every picture is taken as 8-bit RGBA, whatever it was stored as.
    if (!ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE) || TakeErrors())
        return Fail(L"the picture cannot be converted to RGBA");
    return OB_OK;
}

OBResultEnum ImageDataDevil::TakeDescription()
{
    const int width = ilGetInteger(IL_IMAGE_WIDTH);
    const int height = ilGetInteger(IL_IMAGE_HEIGHT);
    const int bytesPerPixel = ilGetInteger(IL_IMAGE_BYTES_PER_PIXEL);
    mFlipped = ilGetInteger(IL_IMAGE_ORIGIN) == IL_ORIGIN_LOWER_LEFT;
    mPixels = ilGetData();
    if (TakeErrors() || mPixels == nullptr || bytesPerPixel != 4)
        return Fail(L"the decoded picture cannot be read");
    SetBytesPerPixel(bytesPerPixel);
    return SetSize(width, height, L"Image");
}

void ImageDataDevil::ReleasePicture()
{
    mPixels = nullptr;
    if (mImage != 0)
    {
        ILuint image = mImage;
        ilDeleteImages(1, &image);
        mImage = 0;
    }
    if (mDevilHeld)
    {
        mDevilHeld = false;
        ReleaseDevil();
    }
}

} // namespace render
