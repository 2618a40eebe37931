#include "Game/Match3/Grid/BoardHitTestListener.h"

#include "Game/Match3/Grid/Board.h"

namespace match3
{

// ---------------------------------------------------------------------------------------------
// Construction

BoardHitTestListener::BoardHitTestListener(Board* board) : WidgetHitTestListener(board), mBoard(board)
{
}

// ---------------------------------------------------------------------------------------------
// Events handed to the board

OBResultEnum BoardHitTestListener::OnMouseDown(const math::Vector3& point, int button)
{
    return mBoard->OnMouseDown(point, button);
}

OBResultEnum BoardHitTestListener::OnWidgetMouseDown(const math::Vector3& point, int button)
{
    return mBoard->OnWidgetMouseDown(point, button);
}

OBResultEnum BoardHitTestListener::OnWidgetMouseMove(const math::Vector3& point)
{
    return mBoard->OnWidgetMouseMove(point);
}

void BoardHitTestListener::FillCapture(const math::Vector3& point, widget::MouseCapture& capture)
{
    mBoard->FillCapture(point, capture);
}

// ---------------------------------------------------------------------------------------------
// The widget behaviour

OBResultEnum BoardHitTestListener::BaseMouseDown(const math::Vector3& point, int button)
{
    return WidgetHitTestListener::OnMouseDown(point, button);
}

void BoardHitTestListener::BaseFillCapture(const math::Vector3& point, widget::MouseCapture& capture)
{
    WidgetHitTestListener::FillCapture(point, capture);
}

} // namespace match3
