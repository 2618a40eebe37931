#include "Core/Render/DrawTextParam.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/BoundingBox.h"
#include "Core/Render/Font.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Core/Render/VertexPositions.h"

#include <cmath>

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DrawTextParam::DrawTextParam(Graphics* graphics, const std::wstring* text, Font* font)
    : GraphicsFriend(graphics), mText(text), mFont(font)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void DrawTextParam::SetAlign(int horizontal, int vertical)
{
    mHorizontalAlign = horizontal;
    mVerticalAlign = vertical;
}

void DrawTextParam::SetSizeOut(float* width, float* height)
{
    mWidthOut = width;
    mHeightOut = height;
}

OBResultEnum DrawTextParam::Draw(DrawParam* performing)
{
    if (mFont == nullptr || mText == nullptr)
    {
        OB_LOG(L"A text draw needs a font and a text; nothing is drawn\n");
        return OB_FAIL;
    }
    mPerforming = performing;
    if (mFont->RenderText(GetGraphics(), this, *mText, mLayout, mSize) != OB_OK)
        return OB_FAIL;
    if (mWidthOut != nullptr)
        *mWidthOut = mSize[0];
    if (mHeightOut != nullptr)
        *mHeightOut = mSize[1];
    return mBounds != nullptr ? WriteBounds() : OB_OK;
}

OBResultEnum DrawTextParam::AlignAndTransform(void* vertices, const VertexFormat& format, unsigned count)
{
    // The two centres round differently: a width of 5 moves x by ⌊−2.5⌋ = −3, a height of 5
    // moves y by −⌊2.5⌋ = −2.
    float dx = 0.0f;
    if (mHorizontalAlign == ALIGN_RIGHT)
        dx = -mSize[0];
    else if (mHorizontalAlign == ALIGN_HCENTER)
        dx = std::floor(-mSize[0] * 0.5f);
    float dy = 0.0f;
    if (mVerticalAlign == ALIGN_BOTTOM)
        dy = -mSize[1];
    else if (mVerticalAlign == ALIGN_VCENTER)
        dy = -std::floor(mSize[1] * 0.5f);
    else if (mVerticalAlign == ALIGN_BASELINE && mFont != nullptr)
        dy = -mFont->GetBase();
    if (dx != 0.0f || dy != 0.0f)
    {
        ForEachPosition(vertices, format, count,
                        [dx, dy](float* p, unsigned)
                        {
                            p[0] += dx;
                            p[1] += dy;
                        });
    }
    return TransformVertices(mPerforming, vertices, format, count);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum DrawTextParam::WriteBounds()
{
    const float w = mSize[0];
    const float h = mSize[1];
    SVertex2D corners[4] = {};
    const float xs[4] = {0.0f, w, w, 0.0f};
    const float ys[4] = {0.0f, 0.0f, h, h};
    for (int i = 0; i < 4; ++i)
    {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].w = 1.0f;
    }
    if (AlignAndTransform(corners, *VertexFormatRegistry::Get(SVertex2D::kFormatId), 4) != OB_OK)
        return OB_FAIL;
    mBounds->SetEmpty();
    for (const SVertex2D& corner : corners)
        mBounds->Extend({corner.x, corner.y, corner.z});
    return OB_OK;
}

} // namespace render
