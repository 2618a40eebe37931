#include "Core/Render/ImageData.h"

#include "Core/Base/LogSite.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ImageData::DecodeLevel(int level, int, void*)
{
    OB_LOG(L"Image data: level %d asked of a picture of %d levels\n", level, mLevelCount);
    return OB_FAIL;
}

unsigned ImageData::GetDataSize() const
{
    return static_cast<unsigned>(mWidth) * static_cast<unsigned>(mHeight) * 4;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum ImageData::SetSize(int width, int height, const wchar_t* what)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    {
        OB_LOG(L"%s: a picture of %d x %d pixels is not read (sides of 1 to %d)\n", what, width, height, kMaxSide);
        return OB_FAIL;
    }
    mWidth = width;
    mHeight = height;
    return OB_OK;
}

OBResultEnum ImageData::CheckDestination(int pitch, const void* destination, unsigned rowBytes, const wchar_t* what)
{
    if (destination == nullptr || pitch < 0 || static_cast<unsigned>(pitch) < rowBytes)
    {
        OB_LOG(L"%s: rows of %d bytes do not fit a destination pitch of %d\n", what, static_cast<int>(rowBytes), pitch);
        return OB_FAIL;
    }
    return OB_OK;
}

} // namespace render
