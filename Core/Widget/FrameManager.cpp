#include "Core/Widget/FrameManager.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/Layer.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/WidgetListener.h"

#include <algorithm>

namespace widget
{

namespace
{

/// Clears the frame of the requests in requests that are for frame.
template <typename Request>
void ClearRequests(std::vector<Request>& requests, const Frame* frame)
{
    for (Request& request : requests)
    {
        if (request.frame == frame)
            request.frame = nullptr;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FrameManager::FrameManager() : base::Task(false, false, true, false)
{
}

FrameManager::~FrameManager()
{
    // The deferred deletions go first, while the stack they may reach is whole.
    DeleteDeferred();
    DeleteChildren();
    mCursor.Reset(nullptr, false);
    for (const FrameEntry& entry : mStack)
        entry.frame->SetFrameManager(nullptr);
    for (const PendingShow& show : mPendingShows)
    {
        if (show.frame != nullptr && show.frame->mQueuedIn == this)
            show.frame->mQueuedIn = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Showing and removing frames

OBResultEnum FrameManager::ShowFrame(Frame* frame, bool topmost, bool activate, bool deferred)
{
    if (deferred)
    {
        if (frame == nullptr)
            return CheckShowable(frame);
        mPendingShows.push_back({frame, topmost ? FRAME_TOPMOST : FRAME_NORMAL, activate});
        frame->mQueuedIn = this;
        return OB_OK;
    }
    if (OBResultEnum result = CheckShowable(frame); result != OB_OK)
        return result;
    const FrameMode top = mStack.empty() ? FRAME_NORMAL : mStack.back().mode;
    std::size_t index = mStack.size();
    if (topmost && top == FRAME_MODAL)
    {
        // right below the lowest modal frame
        index = static_cast<std::size_t>(
            std::find_if(mStack.begin(), mStack.end(), [](const FrameEntry& e) { return e.mode == FRAME_MODAL; }) -
            mStack.begin());
    }
    else if (!topmost && top != FRAME_NORMAL)
    {
        // right below the lowest topmost or modal frame
        index = static_cast<std::size_t>(
            std::find_if(mStack.begin(), mStack.end(), [](const FrameEntry& e) { return e.mode != FRAME_NORMAL; }) -
            mStack.begin());
    }
    return StackFrame(frame, index, topmost ? FRAME_TOPMOST : FRAME_NORMAL, activate);
}

OBResultEnum FrameManager::ShowModal(Frame* frame, bool deferred)
{
    if (deferred)
    {
        if (frame == nullptr)
            return CheckShowable(frame);
        mPendingShows.push_back({frame, FRAME_MODAL, true});
        frame->mQueuedIn = this;
        return OB_OK;
    }
    if (OBResultEnum result = CheckShowable(frame); result != OB_OK)
        return result;
    return StackFrame(frame, mStack.size(), FRAME_MODAL, true);
}

OBResultEnum FrameManager::RemoveFrame(Frame* frame, bool destroy, bool deferred)
{
    if (deferred)
    {
        mPendingRemoves.push_back({frame, destroy});
        return OB_OK;
    }
    if (FindFrame(frame) == mStack.size())
    {
        OB_LOG(L"FrameManager::RemoveFrame: the frame is not shown\n");
        if (OBResultEnum result = RefreshHover(); result != OB_OK)
            return result;
        return OB_FAIL;
    }
    // The frame is not told that it stops being the hover or the active frame.
    if (mHoverFrame == frame)
        mHoverFrame = nullptr;
    if (mActiveFrame == frame)
        mActiveFrame = nullptr;
    ReleaseCaptureWithin(frame);
    const OBResultEnum result = frame->NotifyShow(nullptr);
    frame->SetFrameManager(nullptr);
    // Looked up again: the widgets' OnHide may have changed the stack.
    if (std::size_t index = FindFrame(frame); index < mStack.size())
        mStack.erase(mStack.begin() + static_cast<std::ptrdiff_t>(index));
    if (destroy)
    {
        DropRequests(frame);
        delete frame;
    }
    return result;
}

OBResultEnum FrameManager::RemoveAllFrames(bool destroy, bool recursive)
{
    mActiveFrame = nullptr;
    mHoverFrame = nullptr;
    OBResultEnum first = OB_OK;
    // One frame at a time from the bottom, each off the stack before it is told or deleted: a
    // frame that goes with another (deleted by its owner) leaves the stack itself and is not met.
    while (!mStack.empty())
    {
        Frame* frame = mStack.front().frame;
        mStack.erase(mStack.begin());
        ReleaseCaptureWithin(frame);
        if (destroy || recursive)
        {
            if (OBResultEnum result = frame->NotifyShow(nullptr); result != OB_OK && first == OB_OK)
                first = result;
        }
        frame->SetFrameManager(nullptr);
        if (recursive)
            frame->RemoveAllChildren(destroy, recursive);
        if (destroy)
        {
            DropRequests(frame);
            delete frame;
        }
    }
    RemoveQueuedFrames(destroy, recursive);
    return first;
}

bool FrameManager::HoldsFrame(const Frame* frame) const
{
    return frame != nullptr && (FindFrame(frame) < mStack.size() || HoldsQueuedShow(frame));
}

bool FrameManager::HoldsQueuedShow(const Frame* frame) const
{
    const auto queued = [frame](const std::vector<PendingShow>& shows)
    { return std::any_of(shows.begin(), shows.end(), [frame](const PendingShow& s) { return s.frame == frame; }); };
    return queued(mPendingShows) || queued(mApplyingShows);
}

// ---------------------------------------------------------------------------------------------
// Active and hover frames, capture, cursor

OBResultEnum FrameManager::SetActiveFrame(Frame* frame)
{
    if (frame == mActiveFrame)
        return OB_OK;
    if (mActiveFrame != nullptr)
    {
        if (OBResultEnum result = mActiveFrame->SetActive(false); result != OB_OK)
            return result;
    }
    mActiveFrame = frame;
    return frame != nullptr ? frame->SetActive(true) : OB_OK;
}

OBResultEnum FrameManager::SetHoverFrame(Frame* frame)
{
    if (frame == mHoverFrame)
        return OB_OK;
    if (mHoverFrame != nullptr)
    {
        if (OBResultEnum result = mHoverFrame->SetHoverWidget(nullptr); result != OB_OK)
            return result;
    }
    mHoverFrame = frame;
    return OB_OK;
}

void FrameManager::SetCapture(const MouseCapture& capture)
{
    if (!mCapture.IsEmpty() && mCapture.GetWidget() != capture.GetWidget())
        mCapture.GetWidget()->SetCaptured(false);
    mCapture = capture;
    if (!mCapture.IsEmpty())
        mCapture.GetWidget()->SetCaptured(true);
}

OBResultEnum FrameManager::ReleaseCapture(bool resendMove)
{
    if (mCapture.IsEmpty())
        return OB_OK;
    mCapture.GetWidget()->SetCaptured(false);
    mCapture.Clear();
    return resendMove ? OnMouseMove(mMousePoint) : OB_OK;
}

void FrameManager::ReleaseCaptureWithin(const Widget* root)
{
    if (!mCapture.IsEmpty() && mCapture.GetWidget()->IsWithin(root))
        ReleaseCapture(false);
}

OBResultEnum FrameManager::RefreshHover()
{
    return OnMouseMove(mMousePoint);
}

void FrameManager::SetCursor(Widget* cursor, bool owned)
{
    mCursor.Reset(cursor, owned);
}

void FrameManager::SetMousePoint(const math::Vector2& point)
{
    mMousePoint = point;
    layer::Layer* cursorLayer = mCursor.Get() != nullptr ? mCursor->GetLayer() : nullptr;
    if (cursorLayer == nullptr)
        return;
    cursorLayer->SetX(point.x);
    cursorLayer->SetY(point.y);
}

// ---------------------------------------------------------------------------------------------
// Input

OBResultEnum FrameManager::OnMouseDown(const math::Vector2& point, int button)
{
    return RouteMouse(MouseEvent::Down, point, button);
}

OBResultEnum FrameManager::OnMouseUp(const math::Vector2& point, int button)
{
    return RouteMouse(MouseEvent::Up, point, button);
}

OBResultEnum FrameManager::OnDoubleClick(const math::Vector2& point, int button)
{
    return RouteMouse(MouseEvent::DoubleClick, point, button);
}

OBResultEnum FrameManager::OnMouseMove(const math::Vector2& point)
{
    return RouteMouse(MouseEvent::Move, point, 0);
}

OBResultEnum FrameManager::OnMouseDrag(const math::Vector2& point)
{
    return RouteMouse(MouseEvent::Drag, point, 0);
}

OBResultEnum FrameManager::OnMouseWheel(const math::Vector2& point, int value)
{
    return RouteMouse(MouseEvent::Wheel, point, value);
}

OBResultEnum FrameManager::OnKeyDown(int key)
{
    return mActiveFrame != nullptr ? mActiveFrame->OnKeyDown(key) : OB_OK;
}

OBResultEnum FrameManager::OnKeyUp(int key)
{
    return mActiveFrame != nullptr ? mActiveFrame->OnKeyUp(key) : OB_OK;
}

OBResultEnum FrameManager::OnChar(char16_t character)
{
    return mActiveFrame != nullptr ? mActiveFrame->OnChar(character) : OB_OK;
}

OBResultEnum FrameManager::OnTouchDown(const input::Touch& touch)
{
    return OnMouseDown(math::Vector2(touch.x, touch.y), 1);
}

OBResultEnum FrameManager::OnTouchMove(const input::Touch& touch)
{
    return OnMouseDrag(math::Vector2(touch.x, touch.y));
}

OBResultEnum FrameManager::OnTouchUp(const input::Touch& touch)
{
    return OnMouseUp(math::Vector2(touch.x, touch.y), 1);
}

// ---------------------------------------------------------------------------------------------
// Update and drawing

int FrameManager::Update(float dt)
{
    // By index: an update may show or remove frames at once.
    for (std::size_t i = 0; i < mStack.size(); ++i)
    {
        if (OBResultEnum result = mStack[i].frame->Update(dt); result != OB_OK)
            return result;
    }
    if (mCursor.Get() != nullptr)
    {
        if (OBResultEnum result = mCursor->Update(dt); result != OB_OK)
            return result;
    }
    const OBResultEnum result = ApplyRequests();
    DeleteDeferred();
    return result;
}

OBResultEnum FrameManager::Draw(render::Graphics* graphics)
{
    for (std::size_t i = 0; i < mStack.size(); ++i)
    {
        if (OBResultEnum result = mStack[i].frame->DrawLayer(graphics); result != OB_OK)
            return result;
    }
    if (mCursor.Get() != nullptr && mCursor->GetLayer() != nullptr)
        return mCursor->GetLayer()->Draw(graphics);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void FrameManager::DropFrame(Frame* frame)
{
    ReleaseCaptureWithin(frame);
    if (mHoverFrame == frame)
        mHoverFrame = nullptr;
    if (mActiveFrame == frame)
        mActiveFrame = nullptr;
    if (std::size_t index = FindFrame(frame); index < mStack.size())
        mStack.erase(mStack.begin() + static_cast<std::ptrdiff_t>(index));
    DropRequests(frame);
}

void FrameManager::DropRequests(Frame* frame)
{
    if (frame->mQueuedIn == this)
        frame->mQueuedIn = nullptr;
    // Entries are cleared, not erased: the lists being applied are walked by index.
    ClearRequests(mPendingShows, frame);
    ClearRequests(mApplyingShows, frame);
    ClearRequests(mPendingRemoves, frame);
    ClearRequests(mApplyingRemoves, frame);
}

std::size_t FrameManager::FindFrame(const Frame* frame) const
{
    return static_cast<std::size_t>(
        std::find_if(mStack.begin(), mStack.end(), [frame](const FrameEntry& e) { return e.frame == frame; }) -
        mStack.begin());
}

void FrameManager::RemoveQueuedFrames(bool destroy, bool recursive)
{
    // Both lists: the one being applied too, when a frame's OnShow asked for the removal.
    for (std::vector<PendingShow>* shows : {&mApplyingShows, &mPendingShows})
    {
        for (std::size_t i = 0; i < shows->size(); ++i)
        {
            Frame* frame = (*shows)[i].frame;
            if (frame == nullptr)
                continue;
            // Its other requests go with it, a second show of it among them.
            DropRequests(frame);
            if (recursive)
                frame->RemoveAllChildren(destroy, recursive);
            if (destroy)
                delete frame;
        }
    }
}

OBResultEnum FrameManager::CheckShowable(const Frame* frame) const
{
    if (frame == nullptr)
    {
        OB_LOG(L"FrameManager: a frame to show is missing\n");
        return OB_FAIL;
    }
    if (frame->GetFrameManager() != nullptr || FindFrame(frame) < mStack.size())
    {
        OB_LOG(L"FrameManager: the frame is shown already; it is not shown again\n");
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum FrameManager::StackFrame(Frame* frame, std::size_t index, FrameMode mode, bool activate)
{
    mStack.insert(mStack.begin() + static_cast<std::ptrdiff_t>(index), FrameEntry{frame, mode});
    frame->SetFrameManager(this);
    if (OBResultEnum result = frame->NotifyShow(this); result != OB_OK)
        return result;
    return activate ? SetActiveFrame(frame) : OB_OK;
}

OBResultEnum FrameManager::ApplyRequests()
{
    OBResultEnum first = OB_OK;
    const auto keep = [&first](OBResultEnum result)
    {
        if (first == OB_OK)
            first = result;
    };
    mApplyingShows.swap(mPendingShows);
    for (std::size_t i = 0; i < mApplyingShows.size(); ++i)
    {
        const PendingShow show = mApplyingShows[i];
        if (show.frame == nullptr)
            continue;
        // A frame shown now is no longer waiting here, unless another show of it still is.
        mApplyingShows[i].frame = nullptr;
        if (!HoldsQueuedShow(show.frame))
            show.frame->mQueuedIn = nullptr;
        keep(show.mode == FRAME_MODAL ? ShowModal(show.frame, false)
                                      : ShowFrame(show.frame, show.mode == FRAME_TOPMOST, show.activate, false));
    }
    mApplyingShows.clear();
    mApplyingRemoves.swap(mPendingRemoves);
    for (std::size_t i = 0; i < mApplyingRemoves.size(); ++i)
    {
        const PendingRemove remove = mApplyingRemoves[i];
        if (remove.frame != nullptr)
            keep(RemoveFrame(remove.frame, remove.destroy, false));
    }
    mApplyingRemoves.clear();
    return first;
}

OBResultEnum FrameManager::RouteMouse(MouseEvent event, const math::Vector2& point, int value)
{
    SetMousePoint(point);
    if (!mCapture.IsEmpty())
        return RouteCaptured(event, point, value);
    bool handled = false;
    // From the top down, by index: a listener may change the stack.
    for (std::size_t i = mStack.size(); i-- > 0;)
    {
        if (i >= mStack.size())
            continue;
        const FrameEntry entry = mStack[i];
        if (OBResultEnum result = HitTestFrame(entry.frame, event, point, value, handled); result != OB_OK)
            return result;
        if (handled || entry.mode == FRAME_MODAL)
            break; // nothing below a modal frame sees input
    }
    return handled ? OB_OK : Unhandled(event);
}

OBResultEnum FrameManager::RouteCaptured(MouseEvent event, const math::Vector2& point, int value)
{
    WidgetListener* listener = mCapture.GetWidget()->GetListener();
    if (listener == nullptr)
        return OB_OK;
    // A copy: the handler may release the capture it is given.
    MouseCapture capture = mCapture;
    const math::Vector3 local = capture.ToLocal(point.x, point.y);
    switch (event)
    {
    case MouseEvent::Down:
        return listener->OnCaptureMouseDown(capture, local, value);
    case MouseEvent::Up:
        return listener->OnCaptureMouseUp(capture, local, value);
    case MouseEvent::DoubleClick:
        return listener->OnCaptureDoubleClick(capture, local, value);
    case MouseEvent::Move:
        return listener->OnCaptureMouseMove(capture, local);
    case MouseEvent::Drag:
        return listener->OnCaptureMouseDrag(capture, local);
    case MouseEvent::Wheel:
        return listener->OnCaptureMouseWheel(capture, local, value);
    }
    return OB_OK;
}

OBResultEnum FrameManager::HitTestFrame(Frame* frame, MouseEvent event, const math::Vector2& point, int value,
                                        bool& handled)
{
    switch (event)
    {
    case MouseEvent::Down:
    case MouseEvent::DoubleClick:
        return frame->HitTestMouseDown(point.x, point.y, value, handled);
    case MouseEvent::Up:
        return frame->HitTestMouseUp(point.x, point.y, value, handled);
    case MouseEvent::Move:
        return frame->HitTestMouseMove(point.x, point.y, handled);
    case MouseEvent::Drag:
        return frame->HitTestMouseDrag(point.x, point.y, handled);
    case MouseEvent::Wheel:
        return frame->HitTestMouseWheel(point.x, point.y, value, handled);
    }
    return OB_OK;
}

OBResultEnum FrameManager::Unhandled(MouseEvent event)
{
    if (event == MouseEvent::Down || event == MouseEvent::DoubleClick)
    {
        if (mActiveFrame == nullptr)
            return OB_OK;
        const std::size_t index = FindFrame(mActiveFrame);
        if (index < mStack.size() && mStack[index].mode == FRAME_MODAL)
            return OB_OK;
        Frame* active = mActiveFrame;
        mActiveFrame = nullptr;
        return active->SetActive(false);
    }
    if (event == MouseEvent::Move || event == MouseEvent::Drag)
    {
        if (mHoverFrame == nullptr)
            return OB_OK;
        if (OBResultEnum result = mHoverFrame->SetHoverWidget(nullptr); result != OB_OK)
            return result;
        mHoverFrame = nullptr;
    }
    return OB_OK;
}

} // namespace widget
