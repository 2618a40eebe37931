#pragma once

#include "Core/App/Application.h"
#include "Core/App/MonitorList.h"
#include "Core/Base/DeferredDeleteManager.h"
#include "Core/Base/Result.h"
#include "Core/Input/CoordConverter.h"
#include "Core/Input/InputListener.h"
#include "Core/Resource/ResourcePtr.h"
#include "Framework/ScreenLayout.h"
#include "Framework/ScreenMapping.h"
#include "Framework/ScreenRect.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace base
{
class ImageInfo;
}

namespace file
{
class ImageContainer;
}

namespace input
{
class InputWin32;
}

namespace layer
{
class ImageLayer;
}

namespace render
{
class Graphics;
class Image;
class Render;
class RenderTarget;
} // namespace render

namespace tinyxml2
{
class XMLDocument;
}

namespace widget
{
class BaseBoard;
class FrameManager;
} // namespace widget

namespace framework
{

class GameWindow;

/// The engine's application for games. Its initialisation reads the command line, sets the
/// data root and the user-data folder, opens "log.html", lets the game load its settings,
/// creates input, window, renderer and frame manager, reads the dialog effects of
/// "data/game.xml" and starts the game (or, with "--pack", shows the pack tool's screen). Then
/// the game window runs one DoFrame per tick: input, the game's update, the frames, drawing.
/// It receives every input event (it is the input's listener and coordinate converter) and
/// passes it to the frame manager. A game derives from it and supplies StartGame and
/// UpdateGame; it sets its names and design sizes in its constructor.
///
/// A failing initialisation is logged with its reason (the log's debugger output is stderr),
/// closes the window and makes the program end with exit code 1; a second start that handed
/// over to the running instance ends with 0.
class GameApplication : public app::Application,
                        public input::InputListener,
                        public input::CoordConverter,
                        public base::DeferredDeleteManager
{
public:
    /// The application task (finishing by itself once its window is gone), windowed until the
    /// game's settings decide; the resource manager is made a dependency, so that resources
    /// outlive the application. Becomes the instance that GetInstance returns.
    GameApplication();
    /// Deletes the queued objects, the off-screen target, the input, the frames still shown
    /// (and the current board, even when it was never shown) and the frame manager; clears the
    /// layout factories' render and font and unloads every resource while the renderer still
    /// exists; deletes the renderer, then the window.
    ~GameApplication() override;

    /// The one game application; null when none exists.
    static GameApplication* GetInstance() { return sGameInstance; }

    /// The whole initialisation (see the class). 0 on success, else 1 with the reason logged.
    int Init() override;
    /// Fills the bars black.
    virtual int DrawBorders(render::Graphics* graphics);
    /// One frame: nothing at all while the device is not ready; otherwise input, the game's
    /// update, the frame manager's tick and the queued deletions, then the frames drawn into
    /// the back buffer (or into the off-screen target, drawn scaled into the back buffer), the
    /// bars, present and the replay of the commands. Returns the first error.
    virtual int DoFrame(float dt);
    /// The time a frame of the main loop covers, from the loop's own dt: the first frame after
    /// a start frame (PresentStartFrame) covers the time since that frame's present, so that what
    /// it showed goes on in real time across the rest of the start; any other frame, dt.
    float TakeLoopFrameTime(float dt);
    /// The window became active again; nothing by default.
    virtual void OnActivate();
    /// The window lost the focus; nothing by default.
    virtual void OnDeactivate();
    /// Switches between windowed and full-screen mode (Alt+Enter, the options); nothing when a
    /// window does not fit the monitor. Sends a SwitchScreenModeMessage when the mode changed.
    /// A renderer that cannot switch now (its device is lost) is left to reset itself in the
    /// new mode; the window and the input mapping switch all the same, and 1 is returned. A
    /// window that refuses the new mode keeps the old one, and so do the renderer and the input
    /// mapping (logged, no message, 1).
    virtual int SwitchScreenMode();
    /// The game's start, once the window, renderer and frame manager exist.
    virtual int StartGame() = 0;
    /// The game's part of a frame.
    virtual int UpdateGame(float dt) = 0;
    /// The game's settings, read before the window exists; 0 by default.
    virtual int LoadSettings();
    /// Called after the settings, before the window is made (not for the pack screen): the game
    /// starts decoding the pictures of its first frame (resource::ResourceTexture::DecodeAhead),
    /// which goes on while the window and its context are made; nothing by default.
    virtual void DecodeAhead();

    /// Makes board the one full-screen board: the current one is removed and deleted at the
    /// frame manager's next update, board gets the screen rectangle as its hit rectangle, is
    /// initialised and shown at the next update. A board whose initialisation fails is deleted
    /// and no board is current; its error is returned.
    int SetBoard(widget::BaseBoard* board);
    /// A picture of the image at path (with a layout node: the layout's layer of that name)
    /// through the renderer; null, logged, when it cannot be made.
    std::unique_ptr<render::Image> LoadImage(const std::wstring& path, file::ImageContainer* node);
    /// out := a new image layer owning the picture of path (see LoadImage), placed at the
    /// picture's layout position when place is set; info (when given) receives the picture's
    /// layout information. The picture's error is returned and out stays null.
    int CreateImageLayer(const std::wstring& path, file::ImageContainer* node, layer::ImageLayer** out, bool place,
                         base::ImageInfo* info);
    /// out := the bitmap font of that name, loaded through the renderer when not loaded yet, its
    /// vertical offset (added to the starting y of every text drawn in it) set to
    /// verticalOffset. 1 when the font cannot be had; a load error is returned.
    int GetFont(const std::wstring& name, float verticalOffset, resource::ResourcePtr& out);
    /// Shows the system cursor, or hides it over the client area (the game draws its own).
    void ShowSystemCursor(bool show);

    /// Passes a press on to the frame manager.
    int OnMouseDown(const math::Vector2& position, int button) override;
    /// Passes a release on to the frame manager.
    int OnMouseUp(const math::Vector2& position, int button) override;
    /// Passes a double click on to the frame manager.
    int OnMouseDoubleClick(const math::Vector2& position, int button) override;
    /// Passes a move on to the frame manager.
    int OnMouseMove(const math::Vector2& position) override;
    /// Passes a drag on to the frame manager.
    int OnMouseDrag(const math::Vector2& position) override;
    /// Passes a wheel turn on to the frame manager.
    int OnMouseWheel(const math::Vector2& position, int delta) override;
    /// Nothing: the frame manager learns of the mouse's absence from its next move.
    int OnMouseLeave(const math::Vector2& position) override;
    /// Passes a key press on to the frame manager.
    int OnKeyDown(int key) override;
    /// Passes a key release on to the frame manager.
    int OnKeyUp(int key) override;
    /// Passes a typed character on to the frame manager.
    int OnChar(char16_t character) override;
    /// A touch begins: a press for the frame manager.
    int OnTouchBegin(const input::Touch& touch) override;
    /// A touch moves: a drag for the frame manager.
    int OnTouchMove(const input::Touch& touch) override;
    /// A touch ends: a release for the frame manager.
    int OnTouchEnd(const input::Touch& touch) override;
    /// A touch is taken away: a release for the frame manager.
    int OnTouchCancel(const input::Touch& touch) override;

    /// The game point at a point of the window's client area (through the screen layout).
    math::Vector2 ConvertPoint(const math::Vector2& window) const;
    /// The point turned for an orientation: mode 1 gives (window width − y, x), mode 3
    /// (y, window height − x), any other mode the point itself.
    math::Vector2 OrientPoint(const math::Vector2& point, int mode) const;
    /// ConvertPoint, for the input.
    math::Vector2 WindowToGame(const math::Vector2& window) override { return ConvertPoint(window); }
    /// OrientPoint, for the input.
    math::Vector2 ApplyOrientation(const math::Vector2& point, int mode) override { return OrientPoint(point, mode); }

    /// Decides the layout for windowed (or full-screen) mode on the primary monitor and takes
    /// its visible area, input mapping, bars and target placement. 0, else the error.
    int ComputeScreenLayout(bool windowed, ScreenLayout& layout);
    /// Makes the off-screen target that the layout asks for, with its matrix and viewport;
    /// nothing when it asks for none. 0, else the error.
    int CreateRenderTarget(const ScreenLayout& layout);

    /// The window; null before the initialisation made it.
    GameWindow* GetWindow() const { return mWindow.get(); }
    /// The renderer; null before the initialisation made it.
    render::Render* GetRender() const { return mRender.get(); }
    /// The frame manager; null before the initialisation made it.
    widget::FrameManager* GetFrameManager() const { return mFrameManager.get(); }
    /// The input; null before the initialisation made it.
    input::InputWin32* GetInput() const { return mInput.get(); }
    /// The current board, or null.
    widget::BaseBoard* GetBoard() const { return mBoard; }
    /// The parsed "data/game.xml" (empty when it is missing or malformed).
    tinyxml2::XMLDocument& GetGameDocument() const { return *mGameDocument; }
    /// The off-screen target, or null when the frame is drawn directly.
    render::RenderTarget* GetRenderTarget() const { return mTarget.get(); }
    /// The monitors, as enumerated at start-up.
    app::MonitorList& GetMonitorList() { return mMonitors; }
    /// The screen as the last layout mapped it: visible area, input mapping, bars, target.
    const ScreenMapping& GetScreenMapping() const { return mScreen; }
    /// The rectangle of the widest virtual screen; boards take it as their hit rectangle.
    const ScreenRect& GetScreenRect() const { return mScreenRect; }
    /// The width of the virtual screen's central area (as SetDesignSize set it).
    int GetDesignWidth() const { return mDesignWidth; }
    /// The height of the virtual screen.
    int GetDesignHeight() const { return mDesignHeight; }
    /// True until the game's settings ask for the full screen.
    bool IsWindowed() const { return mWindowed; }
    /// The window's caption.
    const std::wstring& GetCaption() const { return mCaption; }

protected:
    /// The renderer the initialisation starts (a Direct3D 9 renderer).
    virtual std::unique_ptr<render::Render> CreateRender();
    /// Steps of the initialisation from the input to the frame manager: screen rectangle,
    /// input, window, monitors, renderer, layout, window creation, renderer start, target, the
    /// window as the application's child, frame manager. 0, else 1 with the reason logged.
    int CreateDisplay();
    /// Logs that the initialisation failed and why; returns 1.
    int FailInit(const std::wstring& reason);
    /// During StartGame: draws the frames shown so far (the current state of each, without an
    /// update) and presents them, so that a first screen is seen while the rest of the start
    /// loads. Nothing while the device is not ready; the first error otherwise.
    int PresentStartFrame();

    /// Sets the maker's name (the user-data folder's parent).
    void SetCompanyName(const std::wstring& name) { mCompanyName = name; }
    /// Sets the product's name (the user-data folder).
    void SetProductName(const std::wstring& name) { mProductName = name; }
    /// Sets the window's caption.
    void SetCaption(const std::wstring& caption) { mCaption = caption; }
    /// Sets the virtual screen: the central area every screen shows and the widest it may be.
    void SetDesignSize(int width, int height, int maxWidth);
    /// Asks for a window (true) or the full screen (false) at start-up.
    void SetWindowed(bool windowed) { mWindowed = windowed; }

private:
    int Initialise();
    int ApplyCommandLine(bool& pack, std::wstring& packFolder);
    void OpenUserData();
    int ShowPackScreen(const std::wstring& folder);
    int LoadGameDocument();
    int ComputeLayout(bool windowed, ScreenLayout& layout, ScreenMapping& mapping);
    /// How the window and the renderer took a new screen mode.
    enum class SwitchOutcome
    {
        Switched,     ///< both are in the new mode
        RenderWaits,  ///< the window is; the renderer resets itself in it when its device allows
        WindowRefused ///< the window refused it and stays in the old mode
    };

    SwitchOutcome SwitchWindowAndRender(bool wasWindowed, const ScreenLayout& layout);
    /// Puts the window, the renderer and the input mapping back in the mode windowed after the
    /// window refused a switch; 1.
    int KeepScreenMode(bool windowed);
    int DrawFrame();
    int DrawIntoTarget(render::Graphics& backBuffer);
    void ReleaseRenderTarget();
    void DeleteFrames();
    void EndAfterFailedInit();

    static inline GameApplication* sGameInstance = nullptr;

    std::unique_ptr<GameWindow> mWindow;
    std::unique_ptr<render::Render> mRender;
    std::unique_ptr<widget::FrameManager> mFrameManager;
    std::unique_ptr<input::InputWin32> mInput;
    std::wstring mCompanyName;
    std::wstring mProductName;
    std::wstring mCaption;
    int mDesignWidth = 0;
    int mDesignHeight = 0;
    int mMaxWidth = 0;
    bool mWindowed = true;
    app::MonitorList mMonitors;
    std::unique_ptr<tinyxml2::XMLDocument> mGameDocument;
    std::unique_ptr<render::RenderTarget> mTarget;
    std::optional<ScreenLayout> mPendingTarget;
    ScreenMapping mScreen;
    ScreenRect mScreenRect;
    widget::BaseBoard* mBoard = nullptr;
    bool mHandedOver = false;
    /// When the last start frame was presented, until the main loop's first frame takes it.
    std::optional<std::chrono::steady_clock::time_point> mStartFramePresent;
};

} // namespace framework
