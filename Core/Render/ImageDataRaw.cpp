#include "Core/Render/ImageDataRaw.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Stream.h"
#include "Core/Render/HitMask.h"

#include <cstdint>
#include <cstring>

namespace render
{

namespace
{

constexpr int kAlphaThreshold = 10; // a pixel is hit where alpha is this or more

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ImageDataRaw::ImageDataRaw(const base::ImageInfo& info) : mInfo(info)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ImageDataRaw::Load(base::Stream* stream, const std::wstring&)
{
    mStream = stream;
    SetBytesPerPixel(4);
    if (mInfo.HoldsNoPixels())
        return SetSize(1, 1, L"Layer pixels");
    if (SetSize(mInfo.rect.w, mInfo.rect.h, L"Layer pixels") != OB_OK)
        return OB_FAIL;
    if (stream == nullptr || stream->GetBytesLeft() < GetDataSize())
    {
        OB_LOG(L"Layer pixels: the layer %s holds fewer than %d x %d pixels\n", mInfo.name, GetWidth(), GetHeight());
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum ImageDataRaw::Decode(int pitch, void* destination, HitMask* mask)
{
    const auto width = static_cast<unsigned>(GetWidth());
    const unsigned rowBytes = width * 4;
    if (CheckDestination(pitch, destination, rowBytes, L"Layer pixels") != OB_OK)
        return OB_FAIL;
    if (mInfo.HoldsNoPixels())
    {
        std::memset(destination, 0, rowBytes);
        if (mask != nullptr)
            mask->Set(false, 0);
        return OB_OK;
    }
    if (mStream == nullptr)
        return OB_FAIL;
    for (unsigned y = 0; y < static_cast<unsigned>(GetHeight()); ++y)
    {
        auto* row =
            static_cast<std::uint8_t*>(destination) + static_cast<std::size_t>(y) * static_cast<unsigned>(pitch);
        if (mStream->Read(row, rowBytes) != rowBytes)
        {
            OB_LOG(L"Layer pixels: the pixels of %s end early\n", mInfo.name);
            return OB_FAIL;
        }
        // Little-endian 0xAARRGGBB is stored blue, green, red, alpha, as the texture holds it.
        for (unsigned x = 0; mask != nullptr && x < width; ++x)
            mask->Set(row[x * 4 + 3] >= kAlphaThreshold, y * width + x);
    }
    return OB_OK;
}

} // namespace render
