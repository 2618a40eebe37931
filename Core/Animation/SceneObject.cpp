#include "Core/Animation/SceneObject.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"

namespace animation
{

namespace
{

/// Reads a u32 flag: on only when exactly 1.
OBResultEnum ReadFlag(base::Stream& stream, bool& flag)
{
    std::uint32_t value = 0;
    if (base::StreamReadU32(stream, value) != OB_OK)
        return OB_FAIL;
    flag = value == 1;
    return OB_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SceneObject::SceneObject(AnimData* scene) : mScene(scene)
{
}

SceneObject::~SceneObject() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum SceneObject::Read(base::Stream& stream)
{
    std::uint32_t parent = 0;
    bool hasColor = false;
    if (base::StreamReadString(stream, mName) != OB_OK || base::StreamReadString(stream, mLibraryName) != OB_OK ||
        base::StreamReadString(stream, mMeshName) != OB_OK || base::StreamReadU32(stream, parent) != OB_OK ||
        ReadFlag(stream, mAdditive) != OB_OK || ReadFlag(stream, mOwnAlpha) != OB_OK ||
        ReadFlag(stream, hasColor) != OB_OK)
    {
        OB_LOG(L"A scene object's record comes short.\n");
        return OB_FAIL;
    }
    mHasParent = parent != 0;
    mParentIndex = parent - 1;
    const std::wstring name = base::ToWide(mName, base::ENCODING_BYTES);
    if (hasColor)
    {
        mColor = std::make_unique<SceneColor>();
        if (mColor->Read(stream) != OB_OK)
        {
            OB_LOG(L"Scene object '%s': its colour envelopes come short.\n", name);
            return OB_FAIL;
        }
    }
    for (Envelope& envelope : mEnvelopes)
    {
        if (envelope.Read(stream) != OB_OK)
        {
            OB_LOG(L"Scene object '%s': its envelopes come short.\n", name);
            return OB_FAIL;
        }
    }
    return OB_OK;
}

} // namespace animation
