#include "Game/Shell/Dialogs/ShadowFrame.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Common/GameFont.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/PauseShadow.h"

namespace
{

/// A text of the "GUI" text key in the game font of size, centred on (x, y), taking no pointer.
layer::TextLayer* MakeText(const wchar_t* key, int size, float x, float y)
{
    layer::TextLayer* text = MakeCentredText(size);
    text->SetText(gui::GetGuiText(key));
    text->SetPosition({x, y, 0.0f});
    text->SetHitTestable(false);
    text->SetAlpha(0.0f);
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShadowFrame::ShadowFrame()
{
    framework::ScreenRect screen{0.0f, 0.0f, 1024.0f, 768.0f};
    if (const framework::GameApplication* application = framework::GameApplication::GetInstance())
        screen = application->GetScreenRect();
    SetHitRect(screen.x, screen.y, screen.w, screen.h);
    mShade = std::make_unique<PauseShadow>(GetHitRectLayer());
    mShade->SetHitTestListener(this);
    mShade->SetAlpha(0.0f);
    const float x = screen.x + screen.w * 0.5f;
    const float y = screen.y + screen.h * 0.5f;
    // A band deeper still behind the words, from above the title to below the hint.
    mShade->SetBand(y - kHintOffset, kHintOffset * 3.0f);
    mTitle = MakeText(L"Pause", 42, x, y);
    mHint = MakeText(L"PauseHint", 24, x, y + kHintOffset);
    GetHitRectLayer()->AddChild(mTitle);
    GetHitRectLayer()->AddChild(mHint);
}

ShadowFrame::~ShadowFrame()
{
    DropLayer(mHint);
    DropLayer(mTitle);
    mShade.reset();
}

// ---------------------------------------------------------------------------------------------
// The owner's pause

bool ShadowFrame::HoldsOwner(widget::FrameManager* frames)
{
    GameProfile* profile = GameProfile::Current();
    if (profile == nullptr || !profile->IsPaused())
    {
        mShownForPause = false;
        return false;
    }
    if (mShownForPause || frames == nullptr)
        return true;
    if (frames->ShowModal(this, true) != OB_OK)
    {
        OB_LOG(L"The pause veil cannot be shown; the pause ends\n");
        profile->ClearPaused();
        return false;
    }
    mShownForPause = true;
    SetOn(true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Fade and pointer

OBResultEnum ShadowFrame::OnUpdate(float dt)
{
    const OBResultEnum result = FadeFrame::OnUpdate(dt);
    mShade->SetAlpha(GetAlpha());
    mTitle->SetAlpha(GetProgress());
    mHint->SetAlpha(GetProgress());
    return result;
}

OBResultEnum ShadowFrame::OnPreDraw(render::Graphics* /*graphics*/, layer::Layer* /*layer*/)
{
    return OB_OK;
}

OBResultEnum ShadowFrame::OnShow()
{
    Rearm();
    mPressed = false;
    return OB_OK;
}

OBResultEnum ShadowFrame::OnWidgetMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    mPressed = true;
    return OB_OK;
}

OBResultEnum ShadowFrame::OnWidgetMouseUp(const math::Vector3& /*point*/, int /*button*/)
{
    if (!mPressed)
        return OB_OK;
    mPressed = false;
    SetOn(false);
    return OB_OK;
}

OBResultEnum ShadowFrame::OnFadedOut(widget::FrameManager& manager)
{
    const OBResultEnum removed = manager.RemoveFrame(this, false, true);
    if (GameProfile* profile = GameProfile::Current())
        profile->ClearPaused();
    return removed;
}
