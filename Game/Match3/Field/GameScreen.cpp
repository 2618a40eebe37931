#include "Game/Match3/Field/GameScreen.h"

#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameMovie.h"
#include "Game/Shell/Dialogs/ShadowFrame.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameScreen::GameScreen(int level) : mLevel(level)
{
}

GameScreen::~GameScreen()
{
    if (mMovie != nullptr && mMovie->GetParent() == this)
        RemoveChild(mMovie.get());
    mMovie.reset();
    mField.reset();
    mPause.reset();
    mQuestIcons.reset();
    mInterface.reset();
}

// ---------------------------------------------------------------------------------------------
// Set-up and frame

OBResultEnum GameScreen::Init()
{
    mPause = std::make_unique<ShadowFrame>();
    if (const OBResultEnum opened = OpenLayout(L"data/gui/interface", mInterface); opened != OB_OK)
        return opened;
    if (const OBResultEnum opened = OpenLayout(L"data/gui/quest_icons", mQuestIcons); opened != OB_OK)
        return opened;
    mMovie = std::make_unique<GameMovie>();
    if (const OBResultEnum loaded = mMovie->LoadScene(mLevel, mLevel / GameConfig::kClusterSize); loaded != OB_OK)
        return loaded;
    if (const OBResultEnum attached = AttachChild(mMovie.get()); attached != OB_OK)
        return attached;
    mField = std::make_unique<GameField>();
    if (const OBResultEnum built = mField->Init(this); built != OB_OK)
        return built;
    return mField->StartLevel(mLevel);
}

OBResultEnum GameScreen::OnUpdate(float dt)
{
    if (mPause != nullptr && mPause->HoldsOwner(GetFrameManager()))
        return OB_OK;
    return mField != nullptr ? mField->Update(dt) : OB_OK;
}

void GameScreen::ReleasePictures(const widget::BaseBoard& next)
{
    if (dynamic_cast<const GameScreen*>(&next) != nullptr)
        return;
    BaseBoard::ReleasePictures(next);
    if (mMovie != nullptr)
        mMovie->ReleaseScene();
    if (mField != nullptr)
        mField->ReleaseSummaryPictures();
}

bool GameScreen::IsPauseShown() const
{
    return mPause != nullptr && mPause->IsShownForPause();
}

OBResultEnum GameScreen::OpenLayout(const std::wstring& path, std::unique_ptr<file::ImageContainer>& out)
{
    out = file::FileManager::Instance()->OpenImageContainer(path);
    if (out != nullptr)
        return OB_OK;
    OB_LOG(L"The game screen cannot open the layout '%s'\n", path);
    return OB_FAIL;
}
