#include "Game/Shell/App/Game.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Parse.h"
#include "Core/Base/SingletoneRegistry.h"
#include "Core/Base/Strings.h"
#include "Core/Base/Tokenizer.h"
#include "Core/File/FileManager.h"
#include "Core/File/Profiles.h"
#include "Core/Lang/Lang.h"
#include "Core/Layer/Layer.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Sound/SoundEffects.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Widget/BaseBoard.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameWindow.h"
#include "Framework/GuiDefaults.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/Field/GameCursor.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Shell/App/DistributionInfo.h"
#include "Game/Shell/App/SplashScreen.h"
#include "Game/Shell/Dialogs/RealPlayer.h"
#include "Game/Shell/Kit/ButtonRates.h"
#include "Game/Shell/Menu/MainMenu.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace
{

constexpr float kButtonGlowRate = 7.0f;
constexpr float kButtonPressRate = 10.0f;
constexpr float kDefaultVolume = 0.5f;
constexpr const char* kRecordName = "GameProfile";
constexpr const char* kMusicFolder = "data/music/";

/// A game font and the offset added to the starting y of its texts.
struct FontSpec
{
    const wchar_t* name;
    float verticalOffset;
};

constexpr FontSpec kFonts[] = {{L"data/font/24", -2.0f}, {L"data/font/32", -3.0f}, {L"data/font/42", -4.0f}};

/// The current player's record of the game, or null.
tinyxml2::XMLElement* PlayerRecord()
{
    tinyxml2::XMLElement* player = file::Profiles::Instance()->GetCurrentProfile();
    return player != nullptr ? player->FirstChildElement(kRecordName) : nullptr;
}

/// The volume attribute name of record: 0.5 when it is missing; a value that is no number or
/// lies outside 0..1 is brought back into it (logged).
float ReadVolume(const tinyxml2::XMLElement* record, const char* name)
{
    const char* text = record != nullptr ? record->Attribute(name) : nullptr;
    if (text == nullptr)
        return kDefaultVolume;
    const double value = base::ParseFloat(text);
    if (std::isfinite(value) && value >= 0.0 && value <= 1.0)
        return static_cast<float>(value);
    const float kept = std::isfinite(value) ? static_cast<float>(std::clamp(value, 0.0, 1.0)) : kDefaultVolume;
    OB_LOG(L"The player's %s \"%s\" is not a volume from 0 to 1; %s is used\n", base::ToWide(name, base::ENCODING_UTF8),
           base::ToWide(text, base::ENCODING_UTF8), std::to_wstring(kept));
    return kept;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Game::Game()
{
    SetDesignSize(1024, 768, 1366);
    SetCompanyName(DistributionInfo::GetCompanyName());
    SetProductName(DistributionInfo::GetProductName());
    GameFlow::SetCurrent(this);
}

Game::~Game()
{
    SoundEffects::Instance()->DeleteSounds();
    if (mProfile != nullptr)
        mProfile->Save();
    if (widget::FrameManager* frames = GetFrameManager())
    {
        // The board goes with the other frames, so that the application does not delete it again.
        SetBoard(nullptr);
        frames->RemoveAllFrames(true, false);
    }
    if (render::ParticleSystem* particles = render::ParticleSystem::Existing())
        particles->ReleaseAtlases();
    if (gui::GuiDefaults::GetFont().Get() == mFonts[0].Get())
        gui::GuiDefaults::SetFont(resource::ResourcePtr());
    for (resource::ResourcePtr& font : mFonts)
        font.Reset();
    if (GameConfig::Current() == mConfig.get())
        GameConfig::SetCurrent(nullptr);
    mConfig.reset();
    mDistribution.reset();
    if (GameProfile::Current() == mProfile.get())
        GameProfile::SetCurrent(nullptr);
    mProfile.reset();
    if (GameFlow::Current() == this)
        GameFlow::SetCurrent(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Start-up

int Game::LoadSettings()
{
    file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    lang::Lang* texts = lang::Lang::Instance();
    texts->SetMissingText(L"");
    texts->Load(L"data/en_lang.xml");
    SetCaption(texts->GetText(L"Window", L"Caption"));
    file::Profiles* profiles = file::Profiles::Instance();
    base::SingletoneRegistry::AddDependency(this, profiles);
    profiles->Load();
    const tinyxml2::XMLElement* record = PlayerRecord();
    const char* windowed = record != nullptr ? record->Attribute("is_windowed") : nullptr;
    SetWindowed(windowed != nullptr && std::string_view(windowed) == "1");
    mDistribution = std::make_unique<DistributionInfo>();
    return 0;
}

void Game::DecodeAhead()
{
    SplashScreen::DecodeFirstLogoAhead();
}

int Game::StartGame()
{
    ButtonGlowRate = kButtonGlowRate;
    ButtonPressRate = kButtonPressRate;
    SplashScreen* splash = nullptr;
    if (ShowSplash(splash) != 0)
        return 1;
    if (LoadBehindSplash() == 0)
        return 0;
    // A start that fails leaves no splash over the window that is closing.
    GetFrameManager()->RemoveFrame(splash, true, false);
    mSplashShowing = false;
    return 1;
}

int Game::LoadBehindSplash()
{
    if (LoadFonts() != 0)
        return 1;
    // Text layers made from layouts start in the smallest game font.
    gui::GuiDefaults::SetFont(mFonts[0]);
    render::ParticleSystem* particles = render::ParticleSystem::Instance();
    base::SingletoneRegistry::AddDependency(this, particles);
    particles->SetFolder("data/fx/");
    particles->Load("fx2", GetRender());
    if (LoadConfig() != 0)
        return 1;
    LoadProfile();
    SoundEffects::Instance()->LoadIni();
    base::SingletoneRegistry::AddDependency(this, SoundSystem::Instance());
    ApplyVolumes();
    // Every effect is decoded here, behind the splash, rather than on its first play: a level
    // never waits for a decode, and the memory they take is there from the start.
    SoundEffects::Instance()->LoadAll();
    return ShowCursor();
}

// ---------------------------------------------------------------------------------------------
// Frames and activation

int Game::UpdateGame(float dt)
{
    SoundSystem::Instance()->Update();
    if (mProfile == nullptr || !mProfile->IsPaused())
        SoundEffects::Instance()->Update(dt);
    return 0;
}

void Game::OnActivate()
{
    SoundSystem::Instance()->Start();
}

void Game::OnDeactivate()
{
    SoundSystem::Instance()->Pause();
    // During the splash no screen is there to show the pause and clear it again.
    if (mProfile != nullptr && !mSplashShowing)
        mProfile->SetPaused();
}

// ---------------------------------------------------------------------------------------------
// Screen flow

void Game::OnSplashFinished()
{
    mSplashShowing = false;
    ShowMainMenu(false, true);
}

int Game::ShowMainMenu(bool fadeIn, bool showButtons)
{
    mInMenu = true;
    auto* menu = new MainMenu(mDistribution != nullptr ? mDistribution->GetNoticeLine() : std::wstring());
    PlayMusic(menu->GetMusicName());
    if (fadeIn)
        menu->StartFadeIn();
    if (const int shown = SetBoard(menu); shown != 0)
    {
        OB_LOG(L"The main menu cannot be shown (fade-in %s, buttons %s)\n", fadeIn ? L"on" : L"off",
               showButtons ? L"shown" : L"hidden");
        return shown;
    }
    menu->SetButtonsVisible(showButtons);
    const std::wstring name = GetPlayerName();
    menu->SetPlayerName(name);
    OB_LOG(L"The main menu opens (fade-in %s, buttons %s) for %s\n", fadeIn ? L"on" : L"off",
           showButtons ? L"shown" : L"hidden", name);
    return 0;
}

int Game::StartLevel(int level)
{
    mInMenu = false;
    auto* screen = new GameScreen(level);
    PlayMusic(screen->GetName());
    if (const int shown = SetBoard(screen); shown != 0)
    {
        // The board that stood is gone already: back to the main menu rather than an empty window.
        OB_LOG(L"Level index %d cannot be played; back to the main menu\n", level);
        ShowMainMenu(true, true);
        return shown;
    }
    return 0;
}

OBResultEnum Game::Play()
{
    if (!HasRealPlayer())
        return mNavigator.ShowFirstProfile(nullptr);
    if (mProfile != nullptr && mProfile->GetStoredLevelCount() > 0)
        return mNavigator.ShowLevelSelect(nullptr);
    return mNavigator.ShowLevelStart(0, nullptr);
}

void Game::PlayMusic(const std::string& screenName)
{
    if (screenName.empty())
        return;
    std::vector<std::string> playlist;
    if (!FindPlaylist(GetGameDocument(), screenName, playlist))
    {
        OB_LOG(L"data/game.xml gives no music for %s; the music plays on\n",
               base::ToWide(screenName, base::ENCODING_UTF8));
        return;
    }
    SoundSystem::Instance()->SetPlaylist(playlist);
}

void Game::OnPlayerChanged()
{
    // The volumes are the player's own; a new player keeps those in use, saved with the record.
    ApplyVolumes();
    const std::wstring name = GetPlayerName();
    if (auto* menu = dynamic_cast<MainMenu*>(GetBoard()))
        menu->SetPlayerName(name);
    OB_LOG(L"The current player is now %s\n", name);
}

std::wstring Game::GetPlayerName() const
{
    return GetGreetedName();
}

bool Game::FindPlaylist(const tinyxml2::XMLDocument& document, const std::string& screenName,
                        std::vector<std::string>& out)
{
    const tinyxml2::XMLElement* root = document.RootElement();
    const tinyxml2::XMLElement* music = root != nullptr ? root->FirstChildElement("Music") : nullptr;
    const tinyxml2::XMLElement* screen = music != nullptr ? music->FirstChildElement(screenName.c_str()) : nullptr;
    const char* tracks = screen != nullptr ? screen->Attribute("tracks") : nullptr;
    if (tracks == nullptr)
        return false;
    out.clear();
    base::Tokenizer tokens(tracks, ',', true);
    std::string track;
    while (tokens.Next(&track))
        out.push_back(kMusicFolder + track);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

int Game::ShowSplash(SplashScreen*& shown)
{
    auto splash = std::make_unique<SplashScreen>([this] { OnSplashFinished(); }, true);
    if (GetFrameManager()->ShowFrame(splash.get(), true, true, false) != OB_OK)
        return FailInit(L"the splash cannot be shown");
    shown = splash.release(); // the frame manager's now
    mSplashShowing = true;
    // The splash needs nothing but its first logo: its first frame is seen while the rest loads,
    // its later logos first.
    if (PresentStartFrame() != 0)
        OB_LOG(L"The splash's first frame could not be presented; it shows once the start is done\n");
    shown->LoadLaterLogos();
    return 0;
}

int Game::LoadFonts()
{
    for (std::size_t i = 0; i < mFonts.size(); ++i)
    {
        if (GetFont(kFonts[i].name, kFonts[i].verticalOffset, mFonts[i]) != 0)
            return FailInit(std::wstring(L"the font ") + kFonts[i].name + L" cannot be loaded");
    }
    return 0;
}

int Game::LoadConfig()
{
    mConfig = std::make_unique<GameConfig>();
    if (mConfig->Load(GetGameDocument()) != OB_OK)
        return FailInit(L"the game's configuration (data/levels.xml, the chapter threshold of data/game.xml) "
                        L"cannot be loaded");
    GameConfig::SetCurrent(mConfig.get());
    return 0;
}

void Game::LoadProfile()
{
    mProfile = std::make_unique<GameProfile>();
    mProfile->SetWindowModeQuery([this] { return GetWindow() != nullptr ? GetWindow()->IsWindowed() : IsWindowed(); });
    mProfile->TakeCurrentPlayer();
    GameProfile::SetCurrent(mProfile.get());
}

void Game::ApplyVolumes()
{
    SoundSystem* sound = SoundSystem::Instance();
    const tinyxml2::XMLElement* record = PlayerRecord();
    sound->SetSoundVolume(ReadVolume(record, "sounds_volume"));
    sound->SetMusicVolume(ReadVolume(record, "music_volume"));
}

int Game::ShowCursor()
{
    auto cursor = std::make_unique<GameCursor>();
    if (cursor->Init() != OB_OK)
        return FailInit(L"the cursor data/gui/cursor cannot be made");
    if (framework::GameWindow* window = GetWindow())
    {
        const math::Vector2 point = ConvertPoint(window->GetCursorPosition());
        cursor->GetLayer()->SetX(point.x);
        cursor->GetLayer()->SetY(point.y);
    }
    GetFrameManager()->SetCursor(cursor.release(), true);
    ShowSystemCursor(false);
    return 0;
}
