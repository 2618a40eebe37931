#include "Core/Render/ParticleEmitter.h"

#include "Core/Math/BoundingBox.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleDrawInfo.h"
#include "Core/Render/ShaderTextured.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ParticleEmitter::Draw(Graphics* graphics, DrawParam*, ParticleDrawInfo* info)
{
    SetGraphics(graphics);
    if (CheckBound(L"A particle draw") != OB_OK)
        return OB_FAIL;
    ShaderTextured* shader = graphics->GetImageShader();
    if (shader == nullptr)
        return OB_FAIL;
    SetShaderImpl(shader->GetImpl());
    if (SetShader(shader) != OB_OK)
        return OB_FAIL;
    if (info != nullptr && info->rawBounds != nullptr)
        info->rawBounds->SetEmpty();
    if (info != nullptr && info->transformedBounds != nullptr)
        info->transformedBounds->SetEmpty();
    if (info != nullptr)
        info->count = 0;
    return OB_OK;
}

} // namespace render
