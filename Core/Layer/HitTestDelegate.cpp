#include "Core/Layer/HitTestDelegate.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/NeverDestroyed.h"
#include "Core/Base/StaticDelegate.h"
#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/HitTestParam.h"
#include "Core/Layer/OnMouseDown.h"
#include "Core/Layer/OnMouseDrag.h"
#include "Core/Layer/OnMouseMove.h"
#include "Core/Layer/OnMouseUp.h"
#include "Core/Layer/OnMouseWheel.h"

#include <new>

namespace layer
{

namespace
{

/// A new static delegate of function, or null when it cannot be made.
template <typename Message>
HitTestDelegate<Message>* MakeDelegate(OBResultEnum (*function)(HitTestParam&, const Message&))
{
    return new (std::nothrow) base::StaticDelegate2<HitTestParam&, const Message&, OBResultEnum>(function);
}

/// False, with a log line, when param has no listener to deliver to.
bool HasListener(const HitTestParam& param)
{
    if (param.listener != nullptr)
        return true;
    OB_LOG(L"A mouse event cannot be delivered to a layer without a listener\n");
    return false;
}

/// The delegate of the family of Message, bound to handle: made on first use and never
/// destroyed, since walks that singletons run while the process ends may still reach it (see
/// base::NeverDestroyed).
template <typename Message, OBResultEnum (*handle)(HitTestParam&, const Message&)>
const HitTestDelegatePtr<Message>& SharedDelegate()
{
    static base::NeverDestroyed<HitTestDelegatePtr<Message>> sDelegate(MakeDelegate(handle));
    return sDelegate.Get();
}

} // namespace

const HitTestDelegatePtr<OnMouseDown>& GetHitTestDelegate(const OnMouseDown& /*message*/)
{
    return SharedDelegate<OnMouseDown, &HandleMouseDown>();
}

const HitTestDelegatePtr<OnMouseUp>& GetHitTestDelegate(const OnMouseUp& /*message*/)
{
    return SharedDelegate<OnMouseUp, &HandleMouseUp>();
}

const HitTestDelegatePtr<OnMouseMove>& GetHitTestDelegate(const OnMouseMove& /*message*/)
{
    return SharedDelegate<OnMouseMove, &HandleMouseMove>();
}

const HitTestDelegatePtr<OnMouseDrag>& GetHitTestDelegate(const OnMouseDrag& /*message*/)
{
    return SharedDelegate<OnMouseDrag, &HandleMouseDrag>();
}

const HitTestDelegatePtr<OnMouseWheel>& GetHitTestDelegate(const OnMouseWheel& /*message*/)
{
    return SharedDelegate<OnMouseWheel, &HandleMouseWheel>();
}

OBResultEnum HandleMouseDown(HitTestParam& param, const OnMouseDown& message)
{
    return HasListener(param) ? param.listener->InvokeMouseDown(param, message.button) : OB_FAIL;
}

OBResultEnum HandleMouseUp(HitTestParam& param, const OnMouseUp& message)
{
    return HasListener(param) ? param.listener->InvokeMouseUp(param, message.button) : OB_FAIL;
}

OBResultEnum HandleMouseMove(HitTestParam& param, const OnMouseMove& /*message*/)
{
    return HasListener(param) ? param.listener->InvokeMouseMove(param) : OB_FAIL;
}

OBResultEnum HandleMouseDrag(HitTestParam& param, const OnMouseDrag& /*message*/)
{
    return HasListener(param) ? param.listener->InvokeMouseDrag(param) : OB_FAIL;
}

OBResultEnum HandleMouseWheel(HitTestParam& param, const OnMouseWheel& message)
{
    return HasListener(param) ? param.listener->InvokeMouseWheel(param, message.value) : OB_FAIL;
}

} // namespace layer
