#include "Core/Layer/MeshLWLayer.h"

#include "Core/Animation/Mesh.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/DrawMeshParam.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Mesh.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/ShaderTextured.h"

namespace layer
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

MeshLWLayer::MeshLWLayer(const lightwave::Mesh* mesh) : mMesh(mesh)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum MeshLWLayer::DrawSelf(render::Graphics* graphics)
{
    if (mMesh == nullptr)
        return OB_OK;
    if (graphics == nullptr)
    {
        OB_LOG(L"A mesh layer was drawn without a drawing context\n");
        return OB_FAIL;
    }
    const LayerDrawScope scope(*graphics, *this, IsAdditive() ? render::BLEND_ADDITIVE : render::BLEND_ALPHA);
    render::ShaderTextured* shader = graphics->GetImageShader();
    const render::Image* image = mMesh->GetImage();
    if (shader == nullptr || image == nullptr)
    {
        OB_LOG(L"Mesh '%s' has no picture or no shader to draw with\n",
               base::ToWide(mMesh->GetName(), base::ENCODING_BYTES));
        return OB_FAIL;
    }
    const OBResultEnum textured = shader->SetTexture(image->GetTexture());
    if (textured != OB_OK)
        return textured;

    SetGraphics(graphics);
    using Triangles = render::Mesh<render::SVertex2D, unsigned int>;
    const Triangles triangles{mMesh->GetVertices(), mMesh->GetVertexCount(), mMesh->GetIndices(),
                              mMesh->GetIndexCount()};
    // Drawn at once rather than by a pending parameter, so that a failure reaches the caller.
    render::DrawMeshParam<Triangles> draw(graphics, triangles);
    return draw.Draw(nullptr);
}

} // namespace layer
