#include "Game/Match3/Path/PathArrows.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/LayerDrawScope.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/Align.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"

#include <cmath>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PathArrows::PathArrows() = default;

PathArrows::~PathArrows() = default;

// ---------------------------------------------------------------------------------------------
// Points

void PathArrows::Init(std::unique_ptr<render::Image> image, unsigned n)
{
    mImage = std::move(image);
    mPoints.assign(static_cast<std::size_t>(n) + 1, math::Vector3());
    mPointCount = 0;
}

void PathArrows::AddPoint(const math::Vector3& point)
{
    if (static_cast<std::size_t>(mPointCount) >= mPoints.size())
    {
        OB_LOG(L"The path arrows have room for %d points; another one is refused\n", static_cast<int>(mPoints.size()));
        return;
    }
    mPoints[static_cast<std::size_t>(mPointCount++)] = point;
}

void PathArrows::RemoveLastPoint()
{
    if (mPointCount > 0)
        --mPointCount;
}

// ---------------------------------------------------------------------------------------------
// Update and drawing

OBResultEnum PathArrows::Update(float dt)
{
    float target = 1.0f;
    if (mPointCount < 3)
    {
        mWobbleTime = 0.0f;
        target = 0.0f;
    }
    else
    {
        mWobbleTime += dt;
    }
    math::StepTowards(mAmplitude, 10.0f * dt, target);
    return OB_OK;
}

void PathArrows::GetArrowPlacement(int index, math::Vector3& position, float& angle) const
{
    const math::Vector3& p = GetPoint(index - 1);
    const math::Vector3& q = GetPoint(index);
    const math::Vector3 d = p - q;
    angle = std::atan2(q.x - p.x, q.y - p.y);
    position = (p + q) * 0.5f;
    if (mAmplitude > 0.0f)
    {
        const float s = std::sin(mWobbleTime * 10.0f + static_cast<float>(index) * 0.5f) * mAmplitude * 0.03f;
        position += d * s;
    }
}

OBResultEnum PathArrows::DrawSelf(render::Graphics* graphics)
{
    if (graphics == nullptr || mImage == nullptr || mPointCount < 2)
        return OB_OK;
    const int blendMode = graphics->GetBlendMode();
    {
        const layer::LayerDrawScope scope(*graphics, *this, render::BLEND_ALPHA);
        for (int i = 1; i < mPointCount; ++i)
        {
            math::Vector3 position;
            float angle = 0.0f;
            GetArrowPlacement(i, position, angle);
            auto draw = graphics->DrawImage(mImage.get());
            draw->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
            draw.Rotate(angle).Translate(position.x, position.y);
        }
    }
    graphics->SetBlendMode(blendMode);
    return OB_OK;
}
