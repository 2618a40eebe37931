#pragma once

#include "Core/Widget/WidgetHitTestListener.h"

namespace match3
{

class Board;

/// The hit-test listener of a board's layers: the widget behaviour of WidgetHitTestListener,
/// with the press, the capture it starts and the press and move on the enabled board handed to
/// the board's own operations, which a derived board overrides.
class BoardHitTestListener : public widget::WidgetHitTestListener
{
public:
    /// A listener serving board (its owner widget as well).
    explicit BoardHitTestListener(Board* board);

    /// The board's OnMouseDown.
    OBResultEnum OnMouseDown(const math::Vector3& point, int button) override;
    /// The board's OnWidgetMouseDown.
    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button) override;
    /// The board's OnWidgetMouseMove.
    OBResultEnum OnWidgetMouseMove(const math::Vector3& point) override;
    /// The board's FillCapture.
    void FillCapture(const math::Vector3& point, widget::MouseCapture& capture) override;

    /// The widget behaviour of a press (frame activation, capture, OnWidgetMouseDown).
    OBResultEnum BaseMouseDown(const math::Vector3& point, int button);
    /// The widget's default capture: the owner, the receiving layer, points in its parent space.
    void BaseFillCapture(const math::Vector3& point, widget::MouseCapture& capture);

private:
    Board* mBoard;
};

} // namespace match3
