#pragma once

#include "Core/Base/Result.h"
#include "Core/Math/Vector3.h"

namespace layer
{

class Layer;
struct HitTestParam;

/// The receiver of the mouse events that the hit test finds for a layer (see
/// Layer::DispatchMouseDown). A delivery writes the hit layer, the receiving layer, the local
/// point, the result code (preset to HIT_TEST_CONSUMED) and the handled flag right before it
/// calls, and reads the result code back afterwards. Every operation returns OB_OK by default;
/// any other result is an error that aborts the walk.
class HitTestListener
{
public:
    /// Bubble flags: a set bit asks for the bubbled form of that family when a descendant
    /// received the event.
    enum BubbleFlag : unsigned
    {
        BUBBLE_MOUSE_DOWN = 0x01,   ///< press
        BUBBLE_MOUSE_UP = 0x02,     ///< release
        BUBBLE_DOUBLE_CLICK = 0x04, ///< double click
        BUBBLE_MOUSE_MOVE = 0x08,   ///< move
        BUBBLE_MOUSE_DRAG = 0x10,   ///< drag
        BUBBLE_MOUSE_WHEEL = 0x20,  ///< wheel
    };

    /// Every field zero.
    HitTestListener() = default;
    /// Nothing to release.
    virtual ~HitTestListener() = default;

    /// A press at point (local space).
    virtual OBResultEnum OnMouseDown(const math::Vector3& point, int button);
    /// A release at point.
    virtual OBResultEnum OnMouseUp(const math::Vector3& point, int button);
    /// A double click at point; the layer walk never sends it (double clicks use the press walk).
    virtual OBResultEnum OnDoubleClick(const math::Vector3& point, int button);
    /// A move of the pointer to point.
    virtual OBResultEnum OnMouseMove(const math::Vector3& point);
    /// A move of the pointer to point with a button held.
    virtual OBResultEnum OnMouseDrag(const math::Vector3& point);
    /// A turn of the wheel at point (the 16-bit value, zero-extended).
    virtual OBResultEnum OnMouseWheel(const math::Vector3& point, unsigned value);
    /// A press that a descendant received first.
    virtual OBResultEnum OnMouseDownBubbled(const math::Vector3& point, int button);
    /// A release that a descendant received first.
    virtual OBResultEnum OnMouseUpBubbled(const math::Vector3& point, int button);
    /// A double click that a descendant received first.
    virtual OBResultEnum OnDoubleClickBubbled(const math::Vector3& point, int button);
    /// A move that a descendant received first.
    virtual OBResultEnum OnMouseMoveBubbled(const math::Vector3& point);
    /// A drag that a descendant received first.
    virtual OBResultEnum OnMouseDragBubbled(const math::Vector3& point);
    /// A wheel turn that a descendant received first.
    virtual OBResultEnum OnMouseWheelBubbled(const math::Vector3& point, unsigned value);

    /// Delivers a press described by param (direct or bubbled form) and writes the code back.
    OBResultEnum InvokeMouseDown(HitTestParam& param, int button);
    /// Delivers a release described by param and writes the code back.
    OBResultEnum InvokeMouseUp(HitTestParam& param, int button);
    /// Delivers a move described by param and writes the code back.
    OBResultEnum InvokeMouseMove(HitTestParam& param);
    /// Delivers a drag described by param and writes the code back.
    OBResultEnum InvokeMouseDrag(HitTestParam& param);
    /// Delivers a wheel turn described by param and writes the code back.
    OBResultEnum InvokeMouseWheel(HitTestParam& param, unsigned value);

    /// The layer whose own test succeeded, during a delivery.
    Layer* GetHitLayer() const { return mHitLayer; }
    /// The layer this delivery is for, during a delivery.
    Layer* GetReceivingLayer() const { return mReceivingLayer; }
    /// The pointer in the receiving layer's space, during a delivery.
    const math::Vector3& GetLocalPoint() const { return mLocalPoint; }
    /// The result code (a HitTestCode) the delivery reads back after the call.
    int GetResultCode() const { return mResultCode; }
    /// Sets the result code (a HitTestCode) answered to the walk.
    void SetResultCode(int code) { mResultCode = code; }
    /// True for a bubbled delivery of an event that was consumed already.
    bool IsHandled() const { return mHandled; }
    /// The bubble flags (BubbleFlag bits).
    unsigned GetBubbleFlags() const { return mBubbleFlags; }
    /// Sets the bubble flags (BubbleFlag bits).
    void SetBubbleFlags(unsigned flags) { mBubbleFlags = flags; }

private:
    /// Takes the delivery's fields from param before a call.
    void Take(const HitTestParam& param);
    /// Writes the result code back into param after a successful call; returns result.
    OBResultEnum Finish(HitTestParam& param, OBResultEnum result) const;

    Layer* mHitLayer = nullptr;
    Layer* mReceivingLayer = nullptr;
    math::Vector3 mLocalPoint;
    int mResultCode = 0;
    bool mHandled = false;
    unsigned mBubbleFlags = 0;
};

} // namespace layer
