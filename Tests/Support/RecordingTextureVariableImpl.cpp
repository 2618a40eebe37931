#include "Tests/Support/RecordingTextureVariableImpl.h"

#include "Core/Render/Texture.h"
#include "Tests/Support/Named.h"
#include "Tests/Support/RecordingRender.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum RecordingTextureVariableImpl::Set(render::Texture* texture)
{
    return mRender->Hook("SetTexture " + mName + " " + NameOf(texture));
}

} // namespace test
