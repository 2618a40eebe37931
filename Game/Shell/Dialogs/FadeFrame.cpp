#include "Game/Shell/Dialogs/FadeFrame.h"

#include "Core/Layer/RectHitLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Match3/Common/Easing.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FadeFrame::FadeFrame() : widget::WidgetMediator(this)
{
    SetListener(this, true);
    GetHitRectLayer()->SetHitTestListener(this);
}

FadeFrame::~FadeFrame()
{
    if (DialogNavigator* navigator = DialogNavigator::Current())
        navigator->OnFadeFrameGone(this);
}

// ---------------------------------------------------------------------------------------------
// Fade and drawing

OBResultEnum FadeFrame::OnUpdate(float dt)
{
    const bool arrived = math::StepTowards(mProgress, dt / kFadeTime, mOn ? 1.0f : 0.0f);
    if (mOn || !arrived || mLeaving)
        return OB_OK;
    widget::FrameManager* manager = GetFrameManager();
    if (manager == nullptr)
        return OB_OK;
    mLeaving = true;
    return OnFadedOut(*manager);
}

OBResultEnum FadeFrame::OnFadedOut(widget::FrameManager& manager)
{
    return manager.RemoveFrame(this, true, true);
}

math::Color FadeFrame::VeilColour(float alpha)
{
    return {0.0f, 0.03f, 0.12f, alpha}; // a deep night blue
}

float FadeFrame::GetAlpha() const
{
    return kMaxAlpha * EaseInOutSine(mProgress);
}

OBResultEnum FadeFrame::OnPreDraw(render::Graphics* graphics, layer::Layer* /*layer*/)
{
    if (graphics == nullptr)
        return OB_OK;
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    GetHitRect(x, y, w, h);
    const math::Color previous = graphics->GetColor();
    graphics->SetBlendMode(render::BLEND_ALPHA);
    graphics->SetColor(VeilColour(GetAlpha()));
    graphics->FillRect(x, y, w, h);
    graphics->SetColor(previous);
    return OB_OK;
}
