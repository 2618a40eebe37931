#pragma once

#include "Core/Widget/WidgetHitTestListener.h"
#include "Core/Widget/WidgetListener.h"

namespace widget
{

/// One object that drives one widget: its WidgetListener and the WidgetHitTestListener of its
/// layers together (the hit-test part's owner is the driven widget).
class WidgetMediator : public WidgetListener, public WidgetHitTestListener
{
public:
    /// A mediator for owner (may be set later through SetOwner).
    explicit WidgetMediator(Widget* owner = nullptr) : WidgetHitTestListener(owner) {}
};

} // namespace widget
