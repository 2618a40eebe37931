#include "Game/Shell/Dialogs/PauseShadow.h"

#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/FadeFrame.h"

PauseShadow::PauseShadow(layer::Layer* parent)
{
    framework::ScreenRect screen{0.0f, 0.0f, 1024.0f, 768.0f};
    if (const framework::GameApplication* application = framework::GameApplication::GetInstance())
        screen = application->GetScreenRect();
    SetRect(screen.x, screen.y, screen.w, screen.h);
    if (parent != nullptr)
        parent->AddChild(this);
}

PauseShadow::~PauseShadow()
{
    RemoveFromParent(this);
}

void PauseShadow::SetBand(float top, float height)
{
    mBandTop = top;
    mBandHeight = height;
}

OBResultEnum PauseShadow::DrawSelf(render::Graphics* graphics)
{
    if (graphics == nullptr)
        return OB_OK;
    const math::Color previous = graphics->GetColor();
    graphics->SetBlendMode(render::BLEND_ALPHA);
    graphics->SetColor(FadeFrame::VeilColour(GetAlpha()));
    graphics->FillRect(GetRectX(), GetRectY(), GetRectWidth(), GetRectHeight());
    if (mBandHeight > 0.0f)
        graphics->FillRect(GetRectX(), mBandTop, GetRectWidth(), mBandHeight);
    graphics->SetColor(previous);
    return OB_OK;
}
