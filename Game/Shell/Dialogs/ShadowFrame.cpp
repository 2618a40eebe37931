#include "Game/Shell/Dialogs/ShadowFrame.h"

#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Common/GameFont.h"
#include "Game/Match3/Config/GameProfile.h"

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
    const float x = screen.x + screen.w * 0.5f;
    const float y = screen.y + screen.h * 0.5f;
    mTitle = MakeText(L"Pause", 42, x, y);
    mHint = MakeText(L"PauseHint", 24, x, y + kHintOffset);
    GetHitRectLayer()->AddChild(mTitle);
    GetHitRectLayer()->AddChild(mHint);
}

ShadowFrame::~ShadowFrame()
{
    DropLayer(mHint);
    DropLayer(mTitle);
}

// ---------------------------------------------------------------------------------------------
// Fade and pointer

OBResultEnum ShadowFrame::OnUpdate(float dt)
{
    const OBResultEnum result = FadeFrame::OnUpdate(dt);
    mTitle->SetAlpha(GetProgress());
    mHint->SetAlpha(GetProgress());
    return result;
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
