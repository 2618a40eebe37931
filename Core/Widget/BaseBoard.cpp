#include "Core/Widget/BaseBoard.h"

#include "Core/Layer/RectHitLayer.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Construction

BaseBoard::BaseBoard() : WidgetMediator(this)
{
    SetListener(this, true);
    GetHitRectLayer()->SetHitTestListener(this);
}

// ---------------------------------------------------------------------------------------------
// Board operations

OBResultEnum BaseBoard::Init()
{
    return OB_OK;
}

std::string BaseBoard::GetName() const
{
    return {};
}

std::string BaseBoard::GetMusicName() const
{
    return GetName();
}

} // namespace widget
