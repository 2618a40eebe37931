#include "Game/Match3/Path/PathExecutionLightning.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/Align.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Grid/Board.h"

#include <cmath>
#include <numbers>

namespace
{

constexpr float kFlashRate = 10.0f;

/// The angle from e towards o (y growing downwards).
float AngleTowards(const math::Vector3& e, const math::Vector3& o)
{
    return std::atan2(e.y - o.y, o.x - e.x);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PathExecutionLightning::PathExecutionLightning() = default;

PathExecutionLightning::~PathExecutionLightning() = default;

// ---------------------------------------------------------------------------------------------
// Building

OBResultEnum PathExecutionLightning::Build(const match3::Board* board, const match3::CellCoord* cells, unsigned count)
{
    mSegments.clear();
    mActiveCount = 0;
    render::Render* render = gui::GuiDefaults::GetRender();
    if (render == nullptr)
        return OB_FAIL;
    if (const OBResultEnum made = render->CreateImage(L"data/fx/lightning", nullptr, mImage, nullptr); made != OB_OK)
    {
        mImage.reset();
        return made;
    }
    const auto w = static_cast<float>(mImage->GetWidth());
    const auto h = static_cast<float>(mImage->GetHeight());
    if (w == 0.0f || count < 2)
        return OB_OK;
    const float scale = 2.0f * board->GetPitch().x / w;
    for (unsigned i = 0; i < count; ++i)
    {
        const math::Vector3 e = board->GetCellCentre(cells[i]);
        if (i == 0 || i == count - 1)
        {
            const math::Vector3 o = board->GetCellCentre(cells[i == 0 ? 1 : count - 2]);
            AddSegment(e, AngleTowards(e, o), 0.0f, 0.0f, w / 2.0f, h / 2.0f, scale);
            continue;
        }
        const math::Vector3 p = board->GetCellCentre(cells[i - 1]);
        const math::Vector3 q = board->GetCellCentre(cells[i + 1]);
        if (cells[i - 1].col == cells[i + 1].col || cells[i - 1].row == cells[i + 1].row)
        {
            const float angle = AngleTowards(e, q);
            AddSegment((e + (p + e) * 0.5f) * 0.5f, angle, w / 2.0f, 0.0f, w / 4.0f, h / 2.0f, scale);
            AddSegment((e + (e + q) * 0.5f) * 0.5f, angle, 3.0f * w / 4.0f, 0.0f, w / 4.0f, h / 2.0f, scale);
            continue;
        }
        float angle = std::atan2(p.x - e.x, p.y - e.y);
        if ((e.x - p.x) * (q.y - e.y) - (e.y - p.y) * (q.x - e.x) < 0.0f)
            angle -= std::numbers::pi_v<float> / 2.0f;
        AddSegment(e, angle, w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, scale);
        AddSegment(e, angle, 0.0f, h / 2.0f, w / 2.0f, h / 2.0f, scale);
    }
    return OB_OK;
}

void PathExecutionLightning::AddSegment(const math::Vector3& centre, float angle, float x, float y, float width,
                                        float height, float scale)
{
    Segment segment;
    segment.x = centre.x;
    segment.y = centre.y;
    segment.scaleX = scale;
    segment.scaleY = scale;
    segment.sourceX = x;
    segment.sourceY = y;
    segment.sourceWidth = width;
    segment.sourceHeight = height;
    segment.angle = angle;
    mSegments.push_back(segment);
}

// ---------------------------------------------------------------------------------------------
// Flashes

void PathExecutionLightning::Trigger(bool first, bool last, float delay)
{
    if (mActiveCount >= mSegments.size())
        return;
    mSegments[mActiveCount].active = true;
    if (first || last)
    {
        ++mActiveCount;
        return;
    }
    if (mActiveCount + 1 < mSegments.size())
    {
        mSegments[mActiveCount + 1].active = true;
        mSegments[mActiveCount + 1].delay = delay;
    }
    mActiveCount += 2;
}

void PathExecutionLightning::Update(float dt)
{
    for (Segment& segment : mSegments)
    {
        if (segment.active)
        {
            math::StepTowards(segment.delay, dt, 0.0f);
            if (segment.delay == 0.0f && math::StepTowards(segment.alpha, kFlashRate * dt, 1.0f))
            {
                segment.active = false;
                segment.fading = true;
            }
        }
        else if (segment.fading && math::StepTowards(segment.alpha, kFlashRate * dt, 0.0f))
        {
            segment.fading = false;
        }
    }
}

OBResultEnum PathExecutionLightning::DrawSelf(render::Graphics* graphics)
{
    if (graphics == nullptr || mImage == nullptr)
        return OB_OK;
    const int blendMode = graphics->GetBlendMode();
    {
        const layer::LayerDrawScope scope(*graphics, *this, render::BLEND_ADDITIVE);
        for (const Segment& segment : mSegments)
        {
            if (segment.alpha <= 0.0f)
                continue;
            graphics->SetColor({1.0f, 1.0f, 1.0f, segment.alpha});
            auto draw = graphics->DrawImageRect(mImage.get(), segment.sourceX, segment.sourceY, segment.sourceWidth,
                                                segment.sourceHeight);
            draw->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
            draw.Scale(segment.scaleX, segment.scaleY).Rotate(segment.angle).Translate(segment.x, segment.y);
        }
    }
    graphics->SetBlendMode(blendMode);
    return OB_OK;
}
