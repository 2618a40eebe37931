#include "Core/Render/DrawParticlesParam.h"

#include "Core/Base/LogSite.h"
#include "Core/Render/ParticleDrawInfo.h"
#include "Core/Render/ParticleEmitter.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DrawParticlesParam::DrawParticlesParam(Graphics* graphics, ParticleEmitter* emitter)
    : GraphicsFriend(graphics), mEmitter(emitter)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void DrawParticlesParam::SetBoundsOut(math::BoundingBox* raw, math::BoundingBox* transformed)
{
    mRawBounds = raw;
    mTransformedBounds = transformed;
}

OBResultEnum DrawParticlesParam::Draw(DrawParam* performing)
{
    if (mEmitter == nullptr)
    {
        OB_LOG(L"A particle draw needs an emitter; nothing is drawn\n");
        return OB_FAIL;
    }
    ParticleDrawInfo info;
    info.rawBounds = mRawBounds;
    info.transformedBounds = mTransformedBounds;
    if (mEmitter->Draw(GetGraphics(), performing, &info) != OB_OK)
        return OB_FAIL;
    if (mCountOut != nullptr)
        *mCountOut = info.count;
    return OB_OK;
}

} // namespace render
