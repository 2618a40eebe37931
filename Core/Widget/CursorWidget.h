#pragma once

#include "Core/Widget/Widget.h"

namespace widget
{

/// The widget the frame manager draws as the mouse cursor: its layer is moved to the pointer
/// and drawn after every frame (FrameManager::SetCursor).
class CursorWidget : public Widget
{
public:
    /// The class's type id.
    const TypeId& GetTypeId() const override;
    /// The type id of the CursorWidget class.
    static TypeId& ClassTypeId();
};

} // namespace widget
