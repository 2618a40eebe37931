#include "Core/Render/DrawImageParam.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexBuffer.h"

#include <utility>

namespace render
{

namespace
{

/// The offset of an edge from the origin for a size aligned by code: 0 at the start (left,
/// top), −size at the end (right, bottom), −size / 2 in the middle.
float AlignedStart(int code, int endCode, int middleCode, float size)
{
    if (code == endCode)
        return -size;
    if (code == middleCode)
        return -size * 0.5f;
    return 0.0f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DrawImageParam::DrawImageParam(Graphics* graphics, Image* image, float x, float y, float w, float h)
    : GraphicsFriend(graphics), mImage(image), mSourceX(x), mSourceY(y), mSourceWidth(w), mSourceHeight(h)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void DrawImageParam::SetAlign(int horizontal, int vertical)
{
    mHorizontalAlign = horizontal;
    mVerticalAlign = vertical;
}

void DrawImageParam::SetFlip(bool x, bool y)
{
    mFlipX = x;
    mFlipY = y;
}

OBResultEnum DrawImageParam::Draw(DrawParam* performing)
{
    if (CheckBound(L"An image draw") != OB_OK)
        return OB_FAIL;
    if (mImage == nullptr || mImage->GetWidth() == 0 || mImage->GetHeight() == 0)
    {
        OB_LOG(L"An image draw needs a picture of at least one pixel; nothing is drawn\n");
        return OB_FAIL;
    }
    Graphics* graphics = GetGraphics();
    ShaderTextured* shader = graphics->GetImageShader();
    auto* vertexCache = GetRender()->GetVertexCache<SVertex2D>();
    if (shader == nullptr || vertexCache == nullptr)
    {
        OB_LOG(L"An image draw needs a started render; nothing is drawn\n");
        return OB_FAIL;
    }

    SVertex2D* vertices = nullptr;
    CacheAllocation<VertexBuffer<SVertex2D>> vertexRoom;
    QuadIndices indexRoom;
    if (vertexCache->Allocate(4, vertices, vertexRoom) != OB_OK ||
        GetRender()->AllocateQuadIndices(vertexRoom.first, 1, indexRoom) != OB_OK)
        return OB_FAIL;

    // The corners clockwise from the top left, through every transform and the half-pixel
    // offset, and their texture coordinates are worked out first; the vertices are then written
    // once, field by field, into the frame's (write-only) memory.
    const float x0 = AlignedStart(mHorizontalAlign, ALIGN_RIGHT, ALIGN_HCENTER, mSourceWidth);
    const float y0 = AlignedStart(mVerticalAlign, ALIGN_BOTTOM, ALIGN_VCENTER, mSourceHeight);
    const float x1 = x0 + mSourceWidth;
    const float y1 = y0 + mSourceHeight;
    math::Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (TransformPoints(performing, corners, 4) != OB_OK)
        return OB_FAIL;
    const float* uv = mImage->SourceUV(mSourceX, mSourceY, mSourceWidth, mSourceHeight);
    float uLeft = uv[0];
    float vTop = uv[1];
    float uRight = uv[2];
    float vBottom = uv[3];
    if (mFlipX)
        std::swap(uLeft, uRight);
    if (mFlipY)
        std::swap(vTop, vBottom);
    const float u[4] = {uLeft, uRight, uRight, uLeft};
    const float v[4] = {vTop, vTop, vBottom, vBottom};
    const unsigned diffuse = graphics->GetColorWord();
    const unsigned specular = graphics->GetTintWord();
    for (unsigned i = 0; i < 4; ++i)
    {
        OffsetHalfPixel(corners[i].x, corners[i].y);
        vertices[i] = SVertex2D{corners[i].x, corners[i].y, 0.0f, 1.0f, diffuse, specular, u[i], v[i]};
    }

    SetVertexBuffer(vertexRoom.buffer->GetImpl());
    SetIndexBuffer(indexRoom.buffer);
    SetShaderImpl(shader->GetImpl());
    if (CommitState() != OB_OK || shader->SetTexture(mImage->GetTexture()) != OB_OK || SetShader(shader) != OB_OK)
        return OB_FAIL;
    return GetRender()->DrawIndexedPrimitive(PRIMITIVE_TRIANGLE_LIST, indexRoom.first, 2, vertexRoom.first, 4);
}

} // namespace render
