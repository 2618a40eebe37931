#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/Result.h"
#include "Core/Base/SharedPtr.h"

namespace layer
{

struct HitTestParam;
struct OnMouseDown;
struct OnMouseDrag;
struct OnMouseMove;
struct OnMouseUp;
struct OnMouseWheel;

/// The call that hands one mouse message of a family to a delivery's listener.
template <typename Message>
using HitTestDelegate = base::Delegate2<HitTestParam&, const Message&, OBResultEnum>;

/// A shared handle to a family's delegate.
template <typename Message>
using HitTestDelegatePtr = base::SharedPtr<HitTestDelegate<Message>>;

// Each family's process-wide delegate, chosen by the message: made on first use and kept until
// the process ends; empty when it could not be made (the family's walks then do nothing).

/// The press family's delegate (HandleMouseDown).
const HitTestDelegatePtr<OnMouseDown>& GetHitTestDelegate(const OnMouseDown& message);
/// The release family's delegate (HandleMouseUp).
const HitTestDelegatePtr<OnMouseUp>& GetHitTestDelegate(const OnMouseUp& message);
/// The move family's delegate (HandleMouseMove).
const HitTestDelegatePtr<OnMouseMove>& GetHitTestDelegate(const OnMouseMove& message);
/// The drag family's delegate (HandleMouseDrag).
const HitTestDelegatePtr<OnMouseDrag>& GetHitTestDelegate(const OnMouseDrag& message);
/// The wheel family's delegate (HandleMouseWheel).
const HitTestDelegatePtr<OnMouseWheel>& GetHitTestDelegate(const OnMouseWheel& message);

/// Hands a press to the param's listener (HitTestListener::InvokeMouseDown).
OBResultEnum HandleMouseDown(HitTestParam& param, const OnMouseDown& message);
/// Hands a release to the param's listener (HitTestListener::InvokeMouseUp).
OBResultEnum HandleMouseUp(HitTestParam& param, const OnMouseUp& message);
/// Hands a move to the param's listener (HitTestListener::InvokeMouseMove).
OBResultEnum HandleMouseMove(HitTestParam& param, const OnMouseMove& message);
/// Hands a drag to the param's listener (HitTestListener::InvokeMouseDrag).
OBResultEnum HandleMouseDrag(HitTestParam& param, const OnMouseDrag& message);
/// Hands a wheel turn to the param's listener (HitTestListener::InvokeMouseWheel).
OBResultEnum HandleMouseWheel(HitTestParam& param, const OnMouseWheel& message);

} // namespace layer
