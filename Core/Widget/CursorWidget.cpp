#include "Core/Widget/CursorWidget.h"

namespace widget
{

const TypeId& CursorWidget::GetTypeId() const
{
    return ClassTypeId();
}

TypeId& CursorWidget::ClassTypeId()
{
    static TypeId sId(Widget::ClassTypeId());
    return sId;
}

} // namespace widget
