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

} // namespace

// The delegates are reached from walks that singletons may still run while the process ends,
// so they are never destroyed (see base::NeverDestroyed).

const HitTestDelegatePtr<OnMouseDown>& GetHitTestDelegate(const OnMouseDown& /*message*/)
{
    static base::NeverDestroyed<HitTestDelegatePtr<OnMouseDown>> sDelegate(MakeDelegate(&HandleMouseDown));
    return sDelegate.Get();
}

const HitTestDelegatePtr<OnMouseUp>& GetHitTestDelegate(const OnMouseUp& /*message*/)
{
    static base::NeverDestroyed<HitTestDelegatePtr<OnMouseUp>> sDelegate(MakeDelegate(&HandleMouseUp));
    return sDelegate.Get();
}

const HitTestDelegatePtr<OnMouseMove>& GetHitTestDelegate(const OnMouseMove& /*message*/)
{
    static base::NeverDestroyed<HitTestDelegatePtr<OnMouseMove>> sDelegate(MakeDelegate(&HandleMouseMove));
    return sDelegate.Get();
}

const HitTestDelegatePtr<OnMouseDrag>& GetHitTestDelegate(const OnMouseDrag& /*message*/)
{
    static base::NeverDestroyed<HitTestDelegatePtr<OnMouseDrag>> sDelegate(MakeDelegate(&HandleMouseDrag));
    return sDelegate.Get();
}

const HitTestDelegatePtr<OnMouseWheel>& GetHitTestDelegate(const OnMouseWheel& /*message*/)
{
    static base::NeverDestroyed<HitTestDelegatePtr<OnMouseWheel>> sDelegate(MakeDelegate(&HandleMouseWheel));
    return sDelegate.Get();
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
