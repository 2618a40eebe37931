#include "Game/Shell/Menu/MainMenu.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Framework/GameApplication.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/RealPlayer.h"
#include "Game/Shell/Dialogs/ShadowFrame.h"
#include "Game/Shell/Kit/ShellFont.h"
#include "Game/Shell/Menu/MainMenuButton.h"

#include <utility>

namespace
{

constexpr const wchar_t* kLayout = L"data/gui/main_menu";
constexpr int kLoopForever = 1;
constexpr int kMoveParticles = 1;
constexpr float kLetterSpacing = 2.0f;
constexpr float kNoticeScale = 0.5f;
constexpr int kNoticeFromBottom = 20;
constexpr int kDefaultDesignWidth = 1024;
constexpr int kDefaultDesignHeight = 768;

/// A background effect of the menu: where it plays and how long it has run when first drawn.
struct BackgroundEffect
{
    const char* name;
    float x;
    float y;
    float preRun;
};

/// Logs that the menu cannot go on with what; OB_FAIL.
OBResultEnum Failed(const std::wstring& what)
{
    OB_LOG(L"The main menu cannot be built: %s\n", what);
    return OB_FAIL;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

MainMenu::MainMenu(std::wstring notice) : mNoticeLine(std::move(notice))
{
    if (DialogNavigator* navigator = DialogNavigator::Current())
        navigator->SetMenu(this);
}

MainMenu::~MainMenu()
{
    RemoveAllChildren(true, true);
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator != nullptr && navigator->GetMenu() == this)
        navigator->SetMenu(nullptr);
}

OBResultEnum MainMenu::Init()
{
    mPause = std::make_unique<ShadowFrame>();
    if (OBResultEnum result = Open(kLayout, this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddImageLayer(L"back/back", MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
        return result;
    if (OBResultEnum result = AddEmitterLayer("clouds", 1000.0f, 200.0f, 100.0f); result != OB_OK)
        return result;
    if (OBResultEnum result = AddImageLayer(L"back/ground", MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
        return result;
    for (const BackgroundEffect& effect :
         {BackgroundEffect{"vol_a", 60.0f, 160.0f, 0.0f}, BackgroundEffect{"fly", 900.0f, 450.0f, 0.0f},
          BackgroundEffect{"fly", 120.0f, 450.0f, 2.0f}})
    {
        if (OBResultEnum result = AddEmitterLayer(effect.name, effect.x, effect.y, effect.preRun); result != OB_OK)
            return result;
    }
    if (OBResultEnum result = AddButton(L"play", L"MenuPlay", 42, "btn_over_0", mPlay); result != OB_OK)
        return result;
    if (OBResultEnum result = AddButton(L"profile", L"MenuProfiles", 24, "btn_over_1", mProfiles); result != OB_OK)
        return result;
    if (OBResultEnum result = AddPlayerName(); result != OB_OK)
        return result;
    if (OBResultEnum result = AddButton(L"options", L"MenuOptions", 32, "btn_over_1", mOptions); result != OB_OK)
        return result;
    if (OBResultEnum result = AddButton(L"exit", L"MenuExit", 32, "btn_over_1", mExit); result != OB_OK)
        return result;
    if (OBResultEnum result = AddImageLayer(L"logo", MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
        return result;
    if (OBResultEnum result = AddNotice(); result != OB_OK)
        return result;
    for (const wchar_t* spell : {L"spell_2", L"spell_1"})
    {
        if (OBResultEnum result = AddImageLayer(spell, MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
            return result;
    }
    ApplyAlpha();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Frame and buttons

OBResultEnum MainMenu::OnUpdate(float dt)
{
    // While the game is paused the menu stands still under the pause veil.
    if (mPause != nullptr && mPause->HoldsOwner(GetFrameManager()))
        return OB_OK;
    if (mSkipNextUpdate)
    {
        mSkipNextUpdate = false;
        return OB_OK;
    }
    for (render::ParticleEmitter* emitter : mEmitters)
        emitter->Update(dt);
    math::StepTowards(mMenuAlpha, kFadeRate * dt, mButtonsShown ? 1.0f : 0.0f);
    ApplyAlpha();
    if (!mPendingPlay)
        return OB_OK;
    mPendingPlay = false;
    GameFlow* flow = GameFlow::Current();
    if (flow == nullptr)
    {
        OB_LOG(L"The main menu has no game to play in\n");
        return OB_OK;
    }
    // A dialog that cannot be opened is logged by the navigator; the menu stays usable.
    flow->Play();
    return OB_OK;
}

OBResultEnum MainMenu::OnClick(widget::Button* button)
{
    DialogNavigator* navigator = DialogNavigator::Current();
    GameFlow* flow = GameFlow::Current();
    if (button == mPlay && flow != nullptr)
        flow->Play();
    else if (button == mOptions && navigator != nullptr)
        navigator->ShowOptions(nullptr);
    else if (button == mExit && navigator != nullptr)
        navigator->ShowExitConfirmation(nullptr);
    else if (button == mProfiles && navigator != nullptr)
        navigator->ShowProfiles(nullptr);
    else
        OB_LOG(L"The main menu's button leads nowhere: no game or dialog navigator\n");
    // A dialog that cannot be opened is logged by the navigator; the menu stays usable.
    return OB_OK;
}

void MainMenu::SetButtonsVisible(bool visible)
{
    mButtonsShown = visible;
    SetPlayerName(GetGreetedName());
}

void MainMenu::SetPlayerName(const std::wstring& text)
{
    if (mPlayerName == nullptr)
        return;
    mPlayerName->SetText(text);
    // Snapped afresh from the middle of its place, so that names of any width stay centred.
    mPlayerName->SetPosition(mNameMiddle);
    mPlayerName->SnapToPixels();
}

void MainMenu::StartFadeIn()
{
    mSkipNextUpdate = true;
    mPendingPlay = true;
    mMenuAlpha = 0.0f;
    mButtonsShown = false;
    ApplyAlpha();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum MainMenu::AddEmitterLayer(const std::string& name, float x, float y, float preRun)
{
    render::ParticleSystem* particles = render::ParticleSystem::Instance();
    std::unique_ptr<render::ParticleEmitter> emitter =
        particles->GetTemplate(name) != nullptr ? particles->CreateEmitter(name) : nullptr;
    if (emitter == nullptr)
    {
        OB_LOG(L"The main menu's effect '%s' is not in the particle library; the menu goes without it\n",
               base::ToWide(name, base::ENCODING_UTF8));
        return OB_OK;
    }
    emitter->SetLoopMode(kLoopForever);
    emitter->SetPosition(x, y, kMoveParticles);
    emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    // A slow effect such as the clouds is spread over the sky when the menu is first drawn.
    emitter->Update(0.0);
    emitter->Update(preRun);
    render::ParticleEmitter* playing = emitter.get();
    auto layer = std::make_unique<layer::ParticlesLayer>();
    layer->SetEmitter(emitter.release(), true);
    if (OBResultEnum result = AddLayer(layer.get(), MODE_NOT_HIT, nullptr); result != OB_OK)
        return result;
    layer.release(); // the helper's now
    mEmitters.push_back(playing);
    return OB_OK;
}

OBResultEnum MainMenu::AddButton(const std::wstring& name, const std::wstring& labelKey, int fontSize,
                                 const std::string& hoverEffect, MainMenuButton*& out)
{
    auto button = std::make_unique<MainMenuButton>();
    const std::wstring prefix = L"buttons/" + name;
    if (OBResultEnum result = button->Init(GetFolder(), prefix + L"/in", prefix + L"/ac", prefix + L"/sh", hoverEffect);
        result != OB_OK)
        return result;
    layer::TextLayer* label = nullptr;
    if (OBResultEnum result =
            button->AddTextLayer(GetShellFont(fontSize), gui::GetGuiText(labelKey), MODE_NOT_HIT, nullptr, &label);
        result != OB_OK)
        return result;
    render::TextLayout layout = label->GetLayout();
    layout.letterSpacing = kLetterSpacing;
    label->SetLayout(layout);
    label->SnapToPixels();
    button->SetButtonListener(this);
    if (OBResultEnum result = AttachChild(button.get()); result != OB_OK)
        return result;
    out = button.release(); // a child of the menu, deleted with it
    return OB_OK;
}

OBResultEnum MainMenu::AddPlayerName()
{
    if (OBResultEnum result = AddImageLayer(L"buttons/name", MODE_NOT_HIT, nullptr, &mNamePlate); result != OB_OK)
        return result;
    const base::ImageInfo* area = GetFolder()->GetImageInfo(L"buttons/player_name");
    if (area == nullptr)
        return Failed(L"its layout has no element buttons/player_name");
    if (OBResultEnum result = AddTextLayer(GetShellFont(24), L"ProfileName", MODE_NOT_HIT, nullptr, &mPlayerName);
        result != OB_OK)
        return result;
    mNameMiddle = {static_cast<float>(area->rect.x + area->rect.w / 2),
                   static_cast<float>(area->rect.y + area->rect.h / 2), 0.0f};
    mPlayerName->SetPosition(mNameMiddle);
    mPlayerName->SnapToPixels();
    return OB_OK;
}

OBResultEnum MainMenu::AddNotice()
{
    if (OBResultEnum result = AddTextLayer(GetShellFont(24), mNoticeLine, MODE_NOT_HIT, nullptr, &mNotice);
        result != OB_OK)
        return result;
    const framework::GameApplication* app = framework::GameApplication::GetInstance();
    const int width = app != nullptr ? app->GetDesignWidth() : kDefaultDesignWidth;
    const int height = app != nullptr ? app->GetDesignHeight() : kDefaultDesignHeight;
    mNotice->SetScale({kNoticeScale, kNoticeScale, 1.0f});
    mNotice->SetPosition({static_cast<float>(width / 2), static_cast<float>(height - kNoticeFromBottom), 0.0f});
    mNotice->SnapToPixels();
    return OB_OK;
}

void MainMenu::ApplyAlpha()
{
    for (MainMenuButton* button : {mPlay, mProfiles, mOptions, mExit})
    {
        if (button != nullptr)
            button->SetAlpha(mMenuAlpha);
    }
    if (mNamePlate != nullptr)
        mNamePlate->SetAlpha(mMenuAlpha);
    if (mPlayerName != nullptr)
        mPlayerName->SetAlpha(mMenuAlpha);
}
