#pragma once

#include "Core/Layer/HitTestDelegate.h"
#include "Core/Layer/HitTestLevel.h"
#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/HitTestParam.h"
#include "Core/Layer/HitTestResult.h"
#include "Core/Layer/Layer.h"

#include <cstddef>

namespace layer
{

/// The walk of one mouse event over a layer tree, the same for every family: the top-most layer
/// under the pointer that has content and a listener (its own or an ancestor's) receives the
/// event in local coordinates; its answer stops the walk, lets the event fall through to the
/// layers below, or sends it back to the receiving layer's own test.
template <typename Message>
class HitTestWalk
{
public:
    /// Walks the tree under root with point in root's parent space; handled := the event was
    /// consumed. A listener's error is returned as it is (handled is then left alone).
    static OBResultEnum Dispatch(Layer* root, const math::Vector3& point, const Message& message, bool& handled)
    {
        HitTestDelegate<Message>* delegate = GetHitTestDelegate(message).Get();
        if (delegate == nullptr)
            return OB_OK;
        root->UpdateBounds();
        HitTestResult<Message> result;
        result.message = &message;
        result.delegate = delegate;
        const HitTestLevel top{&point, root, nullptr, nullptr};
        const OBResultEnum error = Visit(root, top, result);
        if (error != OB_OK)
            return error;
        handled = result.code == HIT_TEST_CONSUMED;
        return OB_OK;
    }

private:
    /// Tests layer and its subtree with the point of parent's level.
    static OBResultEnum Visit(Layer* layer, const HitTestLevel& parent, HitTestResult<Message>& result)
    {
        if (!layer->IsVisible() || !layer->IsHitTestable() || !Inside(*parent.point, layer->GetParentBox()))
            return OB_OK;
        // A layer turned out of the screen plane cannot take the pointer into its own space: it
        // is passed over together with its subtree.
        if (!layer->Is2D())
            return OB_OK;
        math::Vector3 local;
        layer->ToLocal(*parent.point, local);
        const HitTestLevel level{&local, layer, layer->GetHitTestListener(),
                                 parent.listener != nullptr ? &parent : parent.nearest};
        bool redirected = false;
        const OBResultEnum error = VisitChildren(layer, level, result, redirected);
        if (error != OB_OK || (!redirected && result.code != HIT_TEST_PASS))
            return error;
        if (!HitsItself(layer, level, local))
            return OB_OK;
        result.code = HIT_TEST_CONSUMED;
        result.hitPoint = local;
        result.hitLayer = layer;
        result.redirect = nullptr;
        const HitTestLevel& receiver = level.listener != nullptr ? level : *level.nearest;
        return Deliver(receiver, false, false, result);
    }

    /// Visits layer's children from the top one down until one consumes or redirects the event;
    /// redirected := the walk was sent back to layer itself.
    static OBResultEnum VisitChildren(Layer* layer, const HitTestLevel& level, HitTestResult<Message>& result,
                                      bool& redirected)
    {
        // By index, re-checked each turn: a listener may take children away while the walk runs.
        const Layer::Children& children = layer->GetChildren();
        for (std::size_t i = children.size(); i-- > 0;)
        {
            if (i >= children.size())
                continue;
            const OBResultEnum error = Visit(children[i], level, result);
            if (error != OB_OK)
                return error;
            if (result.code == HIT_TEST_REDIRECT)
            {
                if (result.redirect != layer)
                    return OB_OK; // still unwinding towards the receiving layer
                result.code = HIT_TEST_PASS;
                result.redirect = nullptr;
                redirected = true;
                return OB_OK;
            }
            if (result.code == HIT_TEST_CONSUMED)
                return OB_OK;
        }
        return OB_OK;
    }

    /// True when point lies in box: half-open in x and y, not below min z.
    static bool Inside(const math::Vector3& point, const math::BoundingBox& box)
    {
        return point.x >= box.min.x && point.x < box.max.x && point.y >= box.min.y && point.y < box.max.y &&
               point.z >= box.min.z;
    }

    /// The layer's own test at local: a listener to receive the event, content, the content box
    /// (half-open in x and y, z not above min z) and the kind's own test.
    static bool HitsItself(Layer* layer, const HitTestLevel& level, const math::Vector3& local)
    {
        if (level.listener == nullptr && level.nearest == nullptr)
            return false;
        if (!layer->HasContent())
            return false;
        const math::BoundingBox& box = layer->GetContentBox();
        if (local.x < box.min.x || local.x >= box.max.x || local.y < box.min.y || local.y >= box.max.y ||
            local.z > box.min.z)
            return false;
        return layer->HitTestPoint(local);
    }

    /// Delivers the event to the listener of level (the bubbled form when bubbled), then, for a
    /// direct delivery, the bubbled form to each enclosing listener that asks for it, nearest first.
    static OBResultEnum Deliver(const HitTestLevel& level, bool bubbled, bool handled, HitTestResult<Message>& result)
    {
        HitTestParam param;
        param.hitLayer = result.hitLayer;
        param.hitPoint = result.hitPoint;
        param.receivingLayer = level.layer;
        param.localPoint = *level.point;
        param.listener = level.listener;
        param.resultCode = result.code;
        param.bubbled = bubbled;
        param.handled = handled;
        const OBResultEnum error = result.delegate->Invoke(param, *result.message);
        if (error != OB_OK)
            return error;
        result.code = param.resultCode;
        if (result.code == HIT_TEST_REDIRECT)
            result.redirect = level.layer;
        if (bubbled)
            return OB_OK;
        for (const HitTestLevel* up = level.nearest; up != nullptr; up = up->nearest)
        {
            if ((up->listener->GetBubbleFlags() & Message::kBubbleBit) == 0)
                continue;
            const OBResultEnum bubbleError = Deliver(*up, true, result.code == HIT_TEST_CONSUMED, result);
            if (bubbleError != OB_OK)
                return bubbleError;
        }
        return OB_OK;
    }
};

} // namespace layer
