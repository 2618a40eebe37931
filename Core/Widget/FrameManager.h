#pragma once

#include "Core/Base/DeferredDeleteManager.h"
#include "Core/Base/MaybeOwned.h"
#include "Core/Base/Result.h"
#include "Core/Base/Task.h"
#include "Core/Input/Touch.h"
#include "Core/Math/Vector2.h"
#include "Core/Widget/FrameEntry.h"
#include "Core/Widget/MouseCapture.h"
#include "Core/Widget/PendingRemove.h"
#include "Core/Widget/PendingShow.h"

#include <vector>

namespace render
{
class Graphics;
}

namespace widget
{

class Frame;
class Widget;

/// Holds the shown frames in a stack ordered by mode (normal frames at the bottom, then topmost,
/// then modal ones), shows and removes them at once or at the next update, routes the mouse and
/// the keyboard to them, holds the mouse capture, moves and draws the cursor widget, and deletes
/// widgets later (it is their deferred-delete manager). A task ticked once per frame.
///
/// Deferred requests are taken off their queue before they are applied: each is applied once,
/// and requests made while they are applied wait for the next update.
class FrameManager : public base::Task, public base::DeferredDeleteManager
{
public:
    /// An empty stack, no capture, no cursor.
    FrameManager();
    /// Deletes the queued deferred deletions, the child tasks and the owned cursor. Frames still
    /// stacked are not deleted; they are left without a manager. Frames waiting for a deferred
    /// show are not deleted either.
    ~FrameManager() override;

    /// Shows frame as a normal or topmost frame (now, or at the next update when deferred) and
    /// tells its widgets (OnShow); with activate it becomes the active frame. A frame that is
    /// already shown is refused.
    OBResultEnum ShowFrame(Frame* frame, bool topmost, bool activate, bool deferred);
    /// Shows frame modally on top of everything and makes it the active frame.
    OBResultEnum ShowModal(Frame* frame, bool deferred);
    /// Takes frame off the stack (now, or at the next update when deferred), telling its widgets
    /// (OnHide), and deletes it when destroy is set. The capture is released when one of its
    /// widgets holds it. A frame that is not shown refreshes the hover and gives OB_FAIL.
    OBResultEnum RemoveFrame(Frame* frame, bool destroy, bool deferred);
    /// Takes every frame off the stack; with destroy or recursive each frame is told (OnHide),
    /// its children are removed (recursive) and it is deleted (destroy). The frames waiting for
    /// a deferred show go too, without being told (they were never shown): their shows are
    /// dropped, their children removed (recursive) and they are deleted (destroy). A frame that
    /// leaves the manager meanwhile (its owner, deleted before it, deletes it) is not met again.
    OBResultEnum RemoveAllFrames(bool destroy, bool recursive);

    /// Makes frame (or none) the active frame, deactivating the former one.
    OBResultEnum SetActiveFrame(Frame* frame);
    /// Makes frame (or none) the frame whose hovered widget is current, clearing the hover of
    /// the former one.
    OBResultEnum SetHoverFrame(Frame* frame);

    /// Gives the mouse capture to the capture's widget: every mouse event goes to it until the
    /// capture is released.
    void SetCapture(const MouseCapture& capture);
    /// Releases the capture; with resendMove a move at the last mouse point re-evaluates the
    /// hover at once.
    OBResultEnum ReleaseCapture(bool resendMove);
    /// Releases the capture (no move is re-sent) when root or one of its descendants holds it.
    void ReleaseCaptureWithin(const Widget* root);
    /// Re-evaluates the hover with a move at the last mouse point.
    OBResultEnum RefreshHover();

    /// Sets the cursor widget, drawn after every frame at the mouse point; the former cursor is
    /// deleted when it was owned.
    void SetCursor(Widget* cursor, bool owned);
    /// Records the mouse point and moves the cursor widget's layer there.
    void SetMousePoint(const math::Vector2& point);

    /// A press: to the capture, or to the frames from the top down.
    OBResultEnum OnMouseDown(const math::Vector2& point, int button);
    /// A release: to the capture, or to the frames from the top down.
    OBResultEnum OnMouseUp(const math::Vector2& point, int button);
    /// A double click: to the capture, or as a press to the frames from the top down.
    OBResultEnum OnDoubleClick(const math::Vector2& point, int button);
    /// A move: to the capture, or to the frames from the top down.
    OBResultEnum OnMouseMove(const math::Vector2& point);
    /// A drag: to the capture, or to the frames from the top down.
    OBResultEnum OnMouseDrag(const math::Vector2& point);
    /// A wheel turn: to the capture, or to the frames from the top down.
    OBResultEnum OnMouseWheel(const math::Vector2& point, int value);
    /// A key went down: to the active frame (nothing without one).
    OBResultEnum OnKeyDown(int key);
    /// A key went up: to the active frame (nothing without one).
    OBResultEnum OnKeyUp(int key);
    /// A character: to the active frame (nothing without one).
    OBResultEnum OnChar(char16_t character);
    /// A touch began: a press of button 1 at the touch point.
    OBResultEnum OnTouchDown(const input::Touch& touch);
    /// A touch moved: a drag to the touch point.
    OBResultEnum OnTouchMove(const input::Touch& touch);
    /// A touch ended: a release of button 1 at the touch point.
    OBResultEnum OnTouchUp(const input::Touch& touch);

    /// Updates every stacked frame (bottom to top) and the cursor, applies the queued shows,
    /// then the queued removals, then deletes the deferred deletions. Every queued request is
    /// applied, and the first error met is returned.
    int Update(float dt) override;
    /// Draws every stacked frame, bottom to top, then the cursor widget.
    OBResultEnum Draw(render::Graphics* graphics);

    /// True when frame is stacked or waiting for a deferred show.
    bool HoldsFrame(const Frame* frame) const;

    /// The stack, bottom first.
    const std::vector<FrameEntry>& GetStack() const { return mStack; }
    /// The active frame, or null.
    Frame* GetActiveFrame() const { return mActiveFrame; }
    /// The frame whose hovered widget is current, or null.
    Frame* GetHoverFrame() const { return mHoverFrame; }
    /// The mouse capture (empty when none is held).
    const MouseCapture& GetCapture() const { return mCapture; }
    /// The last mouse point.
    const math::Vector2& GetMousePoint() const { return mMousePoint; }
    /// The cursor widget, or null.
    Widget* GetCursor() const { return mCursor.Get(); }

private:
    friend class Frame;

    /// The mouse event families the routing tells apart.
    enum class MouseEvent
    {
        Down,
        Up,
        DoubleClick,
        Move,
        Drag,
        Wheel,
    };

    /// frame is being destroyed while shown: it leaves the stack, the active and hover frames,
    /// the capture and the queues without anyone being told.
    void DropFrame(Frame* frame);
    /// Drops the queued requests for frame (it is about to be deleted).
    void DropRequests(Frame* frame);
    /// True while a deferred show of frame waits in either queue.
    bool HoldsQueuedShow(const Frame* frame) const;
    /// The stack index of frame, or the stack size when it is not shown.
    std::size_t FindFrame(const Frame* frame) const;
    /// Drops every queued show; their frames lose their children (recursive) and are deleted
    /// (destroy).
    void RemoveQueuedFrames(bool destroy, bool recursive);
    /// Checks that frame can be stacked here: present and not shown yet.
    OBResultEnum CheckShowable(const Frame* frame) const;
    /// Stacks frame at index with mode, tells its widgets and, when asked, activates it.
    OBResultEnum StackFrame(Frame* frame, std::size_t index, FrameMode mode, bool activate);
    /// Applies the queued shows, then the queued removals; returns the first error.
    OBResultEnum ApplyRequests();

    /// Routes a mouse event to the capture or down the stack.
    OBResultEnum RouteMouse(MouseEvent event, const math::Vector2& point, int value);
    /// Hands a mouse event to the capturing widget's listener.
    OBResultEnum RouteCaptured(MouseEvent event, const math::Vector2& point, int value);
    /// Runs the hit test of event over frame's layer tree.
    static OBResultEnum HitTestFrame(Frame* frame, MouseEvent event, const math::Vector2& point, int value,
                                     bool& handled);
    /// What an event that no frame took does: a press deactivates the active frame unless it is
    /// modal, a move or drag clears the hover.
    OBResultEnum Unhandled(MouseEvent event);

    Frame* mActiveFrame = nullptr;
    Frame* mHoverFrame = nullptr;
    std::vector<FrameEntry> mStack;
    std::vector<PendingShow> mPendingShows;
    std::vector<PendingRemove> mPendingRemoves;
    std::vector<PendingShow> mApplyingShows;     ///< the shows taken off their queue by Update
    std::vector<PendingRemove> mApplyingRemoves; ///< the removals taken off their queue by Update
    MouseCapture mCapture;
    math::Vector2 mMousePoint;
    base::MaybeOwned<Widget> mCursor; ///< deleted with the manager when owned
};

} // namespace widget
