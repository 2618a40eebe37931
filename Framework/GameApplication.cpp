#include "Framework/GameApplication.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/MessageDispatcher.h"
#include "Core/Base/SingletoneRegistry.h"
#include "Core/Base/SwitchScreenModeMessage.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/File/UserDataFileContainer.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Math/Color.h"
#include "Core/Render/Align.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ImageLoader.h"
#include "Core/Render/RenderTarget.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/BaseBoard.h"
#include "Core/Widget/DialogEffectsManager.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/CommandLine.h"
#include "Framework/ComputeScreenLayout.h"
#include "Framework/GameWindow.h"
#include "Framework/GuiDefaults.h"
#include "Framework/PackScreen.h"

#include <tinyxml2.h>

#include <algorithm>

namespace framework
{

namespace
{

constexpr wchar_t kGameDocument[] = L"data/game.xml";
const math::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);

/// Clears the context's target to opaque black.
OBResultEnum ClearBlack(render::Graphics& graphics)
{
    return graphics.Clear(render::CLEAR_TARGET, kBlack, 1.0f, 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameApplication::GameApplication()
    : app::Application(true, false), mGameDocument(std::make_unique<tinyxml2::XMLDocument>())
{
    sGameInstance = this;
    // The resources outlive the application: its renderer's textures are released through them.
    base::SingletoneRegistry::AddDependency(this, resource::ResourceManager::Instance());
}

GameApplication::~GameApplication()
{
    DeleteDeferred();
    ReleaseRenderTarget();
    mInput.reset();
    DeleteFrames();
    mFrameManager.reset();
    // Every device object must go while the renderer that made it still exists, whoever still
    // holds a handle to its resource.
    gui::GuiDefaults::SetFont(resource::ResourcePtr());
    if (gui::GuiDefaults::GetRender() == mRender.get())
        gui::GuiDefaults::SetRender(nullptr);
    if (widget::DialogEffectsManager* effects = widget::DialogEffectsManager::Existing())
        effects->SetRender(nullptr);
    if (resource::ResourceManager* resources = resource::ResourceManager::Existing())
        resources->UnloadAll();
    mRender.reset();
    mWindow.reset();
    if (sGameInstance == this)
        sGameInstance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Public operations

int GameApplication::Init()
{
    const int result = Initialise();
    if (result == 0)
        return 0;
    // The program ends: a picture still decoding ahead would outlive main, and the decoders'
    // library cleans up at exit under it.
    if (render::ImageLoader* loader = render::ImageLoader::Existing())
        loader->WaitForDecodeAhead();
    if (!mHandedOver)
        EndAfterFailedInit();
    return result;
}

int GameApplication::DrawBorders(render::Graphics* graphics)
{
    graphics->SetColor(kBlack);
    for (const ScreenRect& bar : mScreen.bars)
        graphics->FillRect(bar.x, bar.y, bar.w, bar.h);
    return 0;
}

int GameApplication::DoFrame(float dt)
{
    // A lost device stops the whole application: no input, no update, no drawing.
    if (!mRender->BeginFrame())
        return 0;
    if (mPendingTarget.has_value())
    {
        if (int result = CreateRenderTarget(*mPendingTarget); result != 0)
            return result;
        mPendingTarget.reset();
    }
    if (int result = mInput->Update(); result != 0)
        return result;
    if (int result = UpdateGame(dt); result != 0)
        return result;
    if (int result = mFrameManager->Tick(dt); result != 0)
        return result;
    DeleteDeferred();
    return DrawFrame();
}

float GameApplication::TakeLoopFrameTime(float dt)
{
    if (!mStartFramePresent.has_value())
        return dt;
    const std::chrono::duration<float> since = std::chrono::steady_clock::now() - *mStartFramePresent;
    mStartFramePresent.reset();
    return std::max(dt, since.count());
}

void GameApplication::OnActivate()
{
}

void GameApplication::OnDeactivate()
{
}

int GameApplication::SwitchScreenMode()
{
    const bool wasWindowed = mWindow->IsWindowed();
    ScreenLayout layout;
    ScreenMapping mapping;
    if (int result = ComputeLayout(!wasWindowed, layout, mapping); result != 0)
        return result;
    if (layout.windowedDidNotFit)
    {
        OB_LOG(L"A window of %d x %d does not fit the monitor: the screen mode stays\n", layout.windowSize.width,
               layout.windowSize.height);
        return 0;
    }
    ReleaseRenderTarget();
    mPendingTarget.reset();
    OB_LOG(L"mRender->PrepareSwitchScreenMode()\n");
    if (mRender->PrepareSwitchScreenMode() != OB_OK)
        return 1;
    const SwitchOutcome switched = SwitchWindowAndRender(wasWindowed, layout);
    if (switched == SwitchOutcome::WindowRefused)
        return KeepScreenMode(wasWindowed);
    // The renderer keeps the new mode even when its device could not be reset now (a lost
    // device): it resets itself with it as soon as it can. The window and the input mapping
    // follow the new mode in any case, so that they agree with the renderer when it draws; the
    // target is made once the device is back (it could not be reset with a target alive).
    mScreen = mapping;
    if (mWindow->IsWindowed() != wasWindowed)
        base::MessageDispatcher<SwitchScreenModeMessage>::Send(SwitchScreenModeMessage{mWindow->IsWindowed()});
    if (switched != SwitchOutcome::Switched)
    {
        OB_LOG(L"The renderer could not switch now; it resets itself in the new mode when the device allows\n");
        mPendingTarget = layout;
        return 1;
    }
    return CreateRenderTarget(layout);
}

int GameApplication::LoadSettings()
{
    return 0;
}

void GameApplication::DecodeAhead()
{
}

int GameApplication::SetBoard(widget::BaseBoard* board)
{
    if (mBoard != nullptr)
    {
        // Its removal waits for the frame manager's update (it may be the caller), its pictures
        // do not: they go before the new board's are made.
        if (board != nullptr)
            mBoard->ReleasePictures(*board);
        mFrameManager->RemoveFrame(mBoard, true, true);
    }
    mBoard = board;
    if (board == nullptr)
        return 0;
    board->SetHitRect(mScreenRect.x, mScreenRect.y, mScreenRect.w, mScreenRect.h);
    if (int result = board->Init(); result != 0)
    {
        // It never reached the frame manager: nobody else would delete it.
        OB_LOG(L"A board could not be initialised; it is not shown\n");
        mBoard = nullptr;
        DeleteLater(board);
        return result;
    }
    return mFrameManager->ShowFrame(board, false, true, true);
}

std::unique_ptr<render::Image> GameApplication::LoadImage(const std::wstring& path, file::ImageContainer* node)
{
    std::unique_ptr<render::Image> image;
    if (mRender->CreateImage(path, node, image, nullptr) != OB_OK)
    {
        OB_LOG(L"The picture %s cannot be made\n", path);
        return nullptr;
    }
    return image;
}

int GameApplication::CreateImageLayer(const std::wstring& path, file::ImageContainer* node, layer::ImageLayer** out,
                                      bool place, base::ImageInfo* info)
{
    *out = nullptr;
    std::unique_ptr<render::Image> image;
    base::ImageInfo layout;
    if (mRender->CreateImage(path, node, image, &layout) != OB_OK)
    {
        OB_LOG(L"The picture %s cannot be made\n", path);
        return 1;
    }
    auto* imageLayer = new layer::ImageLayer();
    imageLayer->SetImage(image.release(), true);
    if (place)
    {
        imageLayer->SetXInt(layout.rect.x);
        imageLayer->SetYInt(layout.rect.y);
    }
    if (info != nullptr)
        *info = layout;
    *out = imageLayer;
    return 0;
}

int GameApplication::GetFont(const std::wstring& name, float verticalOffset, resource::ResourcePtr& out)
{
    resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<render::BMFont>(name);
    if (!handle)
    {
        OB_LOG(L"The font %s cannot be had\n", name);
        return 1;
    }
    auto* font = handle.GetAs<render::BMFont>();
    font->SetRender(mRender.get());
    if (!font->IsLoaded())
    {
        if (OBResultEnum result = font->Load(); result != OB_OK)
            return result;
    }
    font->SetVerticalOffset(verticalOffset);
    out = handle;
    return 0;
}

void GameApplication::ShowSystemCursor(bool show)
{
    if (mWindow != nullptr)
        mWindow->ShowSystemCursor(show);
}

int GameApplication::OnMouseDown(const math::Vector2& position, int button)
{
    return mFrameManager != nullptr ? mFrameManager->OnMouseDown(position, button) : 0;
}

int GameApplication::OnMouseUp(const math::Vector2& position, int button)
{
    return mFrameManager != nullptr ? mFrameManager->OnMouseUp(position, button) : 0;
}

int GameApplication::OnMouseDoubleClick(const math::Vector2& position, int button)
{
    return mFrameManager != nullptr ? mFrameManager->OnDoubleClick(position, button) : 0;
}

int GameApplication::OnMouseMove(const math::Vector2& position)
{
    return mFrameManager != nullptr ? mFrameManager->OnMouseMove(position) : 0;
}

int GameApplication::OnMouseDrag(const math::Vector2& position)
{
    return mFrameManager != nullptr ? mFrameManager->OnMouseDrag(position) : 0;
}

int GameApplication::OnMouseWheel(const math::Vector2& position, int delta)
{
    return mFrameManager != nullptr ? mFrameManager->OnMouseWheel(position, delta) : 0;
}

int GameApplication::OnMouseLeave(const math::Vector2& /*position*/)
{
    return 0;
}

int GameApplication::OnKeyDown(int key)
{
    return mFrameManager != nullptr ? mFrameManager->OnKeyDown(key) : 0;
}

int GameApplication::OnKeyUp(int key)
{
    return mFrameManager != nullptr ? mFrameManager->OnKeyUp(key) : 0;
}

int GameApplication::OnChar(char16_t character)
{
    return mFrameManager != nullptr ? mFrameManager->OnChar(character) : 0;
}

int GameApplication::OnTouchBegin(const input::Touch& touch)
{
    return mFrameManager != nullptr ? mFrameManager->OnTouchDown(touch) : 0;
}

int GameApplication::OnTouchMove(const input::Touch& touch)
{
    return mFrameManager != nullptr ? mFrameManager->OnTouchMove(touch) : 0;
}

int GameApplication::OnTouchEnd(const input::Touch& touch)
{
    return mFrameManager != nullptr ? mFrameManager->OnTouchUp(touch) : 0;
}

int GameApplication::OnTouchCancel(const input::Touch& touch)
{
    return mFrameManager != nullptr ? mFrameManager->OnTouchUp(touch) : 0;
}

math::Vector2 GameApplication::ConvertPoint(const math::Vector2& window) const
{
    return math::Vector2(mScreen.inputScaleX * (window.x + mScreen.inputOffsetX),
                         mScreen.inputScaleY * (window.y + mScreen.inputOffsetY));
}

math::Vector2 GameApplication::OrientPoint(const math::Vector2& point, int mode) const
{
    if (mWindow == nullptr)
        return point;
    if (mode == 1)
        return math::Vector2(static_cast<float>(mWindow->GetWidth()) - point.y, point.x);
    if (mode == 3)
        return math::Vector2(point.y, static_cast<float>(mWindow->GetHeight()) - point.x);
    return point;
}

int GameApplication::ComputeScreenLayout(bool windowed, ScreenLayout& layout)
{
    return ComputeLayout(windowed, layout, mScreen);
}

int GameApplication::CreateRenderTarget(const ScreenLayout& layout)
{
    if (!layout.targetNeeded)
        return 0;
    ReleaseRenderTarget();
    std::unique_ptr<render::RenderTarget> target;
    if (mRender->CreateRenderTarget(static_cast<unsigned>(layout.targetWidth),
                                    static_cast<unsigned>(layout.targetHeight), target, false) != OB_OK)
    {
        OB_LOG(L"An off-screen target of %d x %d cannot be made\n", layout.targetWidth, layout.targetHeight);
        return 1;
    }
    target->SetProjection(layout.targetMatrix);
    target->SetViewport(layout.targetViewportOffsetX, layout.targetViewportOffsetY, layout.targetViewportScaleX,
                        layout.targetViewportScaleY);
    mTarget = std::move(target);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

std::unique_ptr<render::Render> GameApplication::CreateRender()
{
    return std::make_unique<render::RenderDX9>();
}

int GameApplication::CreateDisplay()
{
    mScreenRect = ScreenRect{static_cast<float>(mDesignWidth - mMaxWidth) * 0.5f, 0.0f, static_cast<float>(mMaxWidth),
                             static_cast<float>(mDesignHeight)};
    mInput = std::make_unique<input::InputWin32>(this, this);
    mWindow = std::make_unique<GameWindow>(mInput.get());
    mMonitors.Enumerate();
    mRender = CreateRender();
    ScreenLayout layout;
    if (ComputeScreenLayout(mWindowed, layout) != 0)
        return FailInit(L"no screen layout can be made for the monitor");
    const app::WindowSize client{static_cast<int>(layout.render.width), static_cast<int>(layout.render.height)};
    if (mWindow->Create(layout.position, layout.windowSize, client, layout.render.windowed, mCaption) != 0)
    {
        if (!mWindow->FoundRunningInstance())
            return FailInit(L"the window cannot be created");
        OB_LOG(L"The game is running already: its window is brought back instead\n");
        mHandedOver = true;
        return 1;
    }
    if (mRender->InitRender(mWindow.get(), layout.render) != OB_OK)
        return FailInit(L"the renderer cannot start");
    // The layout factories make their pictures through it.
    gui::GuiDefaults::SetRender(mRender.get());
    if (CreateRenderTarget(layout) != 0)
        return FailInit(L"the off-screen target cannot be made");
    AddChild(mWindow.get());
    mFrameManager = std::make_unique<widget::FrameManager>();
    return 0;
}

int GameApplication::FailInit(const std::wstring& reason)
{
    OB_LOG(L"Start-up failed: %s\n", reason);
    return 1;
}

int GameApplication::PresentStartFrame()
{
    if (!mRender->BeginFrame())
        return 0;
    if (int result = DrawFrame(); result != 0)
        return result;
    mStartFramePresent = std::chrono::steady_clock::now();
    return 0;
}

void GameApplication::SetDesignSize(int width, int height, int maxWidth)
{
    mDesignWidth = width;
    mDesignHeight = height;
    mMaxWidth = maxWidth;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

int GameApplication::Initialise()
{
    bool pack = false;
    std::wstring packFolder;
    if (int result = ApplyCommandLine(pack, packFolder); result != 0)
        return result;
    OpenUserData();
    app::Application::Init();
    if (LoadSettings() != 0)
        return FailInit(L"the game's settings cannot be loaded");
    if (!pack)
        DecodeAhead();
    if (int result = CreateDisplay(); result != 0)
        return result;
    if (pack)
        return ShowPackScreen(packFolder);
    if (int result = LoadGameDocument(); result != 0)
        return result;
    if (int result = StartGame(); result != 0)
    {
        FailInit(L"the game cannot start");
        return result;
    }
    return 0;
}

int GameApplication::ApplyCommandLine(bool& pack, std::wstring& packFolder)
{
    CommandLine commandLine;
    if (ParseCommandLine(GetArguments(), commandLine) != 0)
        return FailInit(commandLine.error + L" (" + CommandLineUsage() + L")");
    const std::wstring root = commandLine.dataPath.empty() ? GetExecutableFolder() : commandLine.dataPath;
    // Every data path is relative to the root: a root that cannot be entered leaves none.
    if (file::FileManager::Instance()->SetCurrentDirectory(root) != 0)
        return FailInit(L"the data folder " + root + L" cannot be entered");
    pack = commandLine.pack;
    packFolder = commandLine.packFolder;
    return 0;
}

void GameApplication::OpenUserData()
{
    const std::wstring folder = GetAppDataFolder() + mCompanyName + L"/" + mProductName + L"/";
    // A folder that cannot be made is logged there; the game runs on without saving.
    file::UserDataFileContainer::Instance()->SetRootPath(folder);
    InitLogFile(folder);
}

int GameApplication::ShowPackScreen(const std::wstring& folder)
{
    if (SetBoard(new gui::PackScreen(folder)) != 0)
        return FailInit(L"the pack files could not be built");
    return 0;
}

int GameApplication::LoadGameDocument()
{
    if (!file::FileManager::Instance()->FileExists(kGameDocument, nullptr, 0, nullptr))
    {
        OB_LOG(L"%s is missing: dialogs show and hide without effects\n", kGameDocument);
        return 0;
    }
    const std::string text = file::ReadTextFile(kGameDocument);
    if (mGameDocument->Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
    {
        OB_LOG(L"%s cannot be parsed (line %d): dialogs show and hide without effects\n", kGameDocument,
               mGameDocument->ErrorLineNum());
        mGameDocument->Clear();
        return 0;
    }
    const tinyxml2::XMLElement* root = mGameDocument->RootElement();
    if (root == nullptr || std::string(root->Name()) != "Game")
        return 0;
    const tinyxml2::XMLElement* effects = root->FirstChildElement("DialogEffects");
    if (effects == nullptr)
        return 0;
    widget::DialogEffectsManager* manager = widget::DialogEffectsManager::Instance();
    manager->SetRender(mRender.get());
    if (manager->Load(effects) != OB_OK)
        return FailInit(L"the dialog effects of data/game.xml cannot be read");
    return 0;
}

int GameApplication::DrawFrame()
{
    if (mRender->BeginScene() != OB_OK)
        return 1;
    {
        render::Graphics backBuffer(mRender.get());
        if (ClearBlack(backBuffer) != OB_OK)
            return 1;
        const int drawn = mTarget != nullptr ? DrawIntoTarget(backBuffer) : mFrameManager->Draw(&backBuffer);
        if (drawn != 0)
            return drawn;
        if (mScreen.barsPresent)
        {
            if (int result = DrawBorders(&backBuffer); result != 0)
                return result;
        }
    }
    if (mRender->EndScene() != OB_OK || mRender->Present() != OB_OK || mRender->ExecuteCommandBuffer() != OB_OK)
        return 1;
    return 0;
}

int GameApplication::DrawIntoTarget(render::Graphics& backBuffer)
{
    render::Graphics target(mTarget.get());
    if (ClearBlack(target) != OB_OK)
        return 1;
    if (int result = mFrameManager->Draw(&target); result != 0)
        return result;
    auto picture = backBuffer.DrawImage(mTarget.get());
    picture->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    picture.Scale(mScreen.targetScaleX, mScreen.targetScaleY).Translate(mScreen.targetCentreX, mScreen.targetCentreY);
    return 0;
}

int GameApplication::ComputeLayout(bool windowed, ScreenLayout& layout, ScreenMapping& mapping)
{
    ScreenLayoutInput input;
    input.designWidth = mDesignWidth;
    input.designHeight = mDesignHeight;
    input.maxWidth = mMaxWidth;
    input.windowed = windowed;
    input.windowedOuterSize = app::Window::GetWindowSizeForClient(app::WindowSize{mMaxWidth, mDesignHeight});
    input.monitors = &mMonitors;
    return framework::ComputeScreenLayout(input, *mRender, layout, mapping);
}

GameApplication::SwitchOutcome GameApplication::SwitchWindowAndRender(bool wasWindowed, const ScreenLayout& layout)
{
    if (wasWindowed)
    {
        OB_LOG(L"SwitchWindowMode(false)\n");
        if (mWindow->SwitchScreenMode(layout.windowSize, false) != 0)
            return SwitchOutcome::WindowRefused;
        OB_LOG(L"mRender->SwitchScreenMode()\n");
        return mRender->SwitchScreenMode(layout.render) == OB_OK ? SwitchOutcome::Switched : SwitchOutcome::RenderWaits;
    }
    OB_LOG(L"mWindow->SetWindowedSize()\n");
    mWindow->SetWindowedSize(layout.windowSize);
    OB_LOG(L"mRender->SwitchScreenMode()\n");
    const OBResultEnum switched = mRender->SwitchScreenMode(layout.render);
    OB_LOG(L"SwitchWindowMode(true)\n");
    if (mWindow->SwitchScreenMode(layout.windowSize, true) != 0)
        return SwitchOutcome::WindowRefused;
    return switched == OB_OK ? SwitchOutcome::Switched : SwitchOutcome::RenderWaits;
}

int GameApplication::KeepScreenMode(bool windowed)
{
    OB_LOG(L"The window refused the new screen mode: the window, the renderer and the input stay %s\n",
           windowed ? L"windowed" : L"in full screen");
    ScreenLayout layout;
    ScreenMapping mapping;
    if (int result = ComputeLayout(windowed, layout, mapping); result != 0)
        return result;
    mWindow->SwitchScreenMode(layout.windowSize, windowed);
    mScreen = mapping;
    if (mRender->SwitchScreenMode(layout.render) != OB_OK)
        mPendingTarget = layout;
    else
        CreateRenderTarget(layout);
    return 1;
}

void GameApplication::ReleaseRenderTarget()
{
    if (mTarget == nullptr)
        return;
    mTarget->Release();
    mTarget.reset();
}

void GameApplication::DeleteFrames()
{
    if (mFrameManager == nullptr)
        return;
    // The frame manager does not delete its frames when it goes: the frames it shows and those
    // still waiting to be shown are deleted here, the current board too when it is neither.
    const bool boardHeld = mFrameManager->HoldsFrame(mBoard);
    mFrameManager->RemoveAllFrames(true, false);
    if (!boardHeld)
        delete mBoard;
    mBoard = nullptr;
}

void GameApplication::EndAfterFailedInit()
{
    SetExitCode(1);
    // A window that is already the application's child goes at the loop's first pass, which
    // then ends.
    if (mWindow != nullptr)
        mWindow->Finish();
}

} // namespace framework
