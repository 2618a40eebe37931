#pragma once

#include "Core/Widget/Widget.h"
#include "Tests/Support/JournalMediator.h"

namespace layer
{
class RectHitLayer;
}

namespace test
{

/// A widget that is its own journalling listener and hit-test listener (installed with draw
/// hooks), with a layer of its own that catches the pointer in a rectangle of its local space.
class JournalWidget : public widget::Widget, public JournalMediator
{
public:
    /// A widget named name whose layer is hit inside (x, y, width, height); an empty rectangle
    /// is never hit.
    JournalWidget(std::string name, Journal& journal, float x = 0, float y = 0, float width = 0, float height = 0);

    /// Lets a press start the mouse capture.
    void CaptureOnPress(bool capture) { SetCaptureOnPress(capture); }
    /// Lets moves and drags be hit-tested inside the widget while it holds the capture.
    void InputThroughChildren(bool through) { SetInputThroughChildren(through); }
    /// The widget's layer.
    layer::RectHitLayer* HitLayer() const { return mHitLayer; }

private:
    layer::RectHitLayer* mHitLayer;
};

} // namespace test
