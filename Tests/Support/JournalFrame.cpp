#include "Tests/Support/JournalFrame.h"

#include "Core/Layer/RectHitLayer.h"

namespace test
{

JournalFrame::JournalFrame(std::string name, Journal& journal, float x, float y, float width, float height)
    : JournalMediator(std::move(name), journal, this)
{
    SetListener(this, true);
    if (width <= 0 || height <= 0)
        return;
    SetHitRect(x, y, width, height);
    GetHitRectLayer()->SetHitTestListener(this);
}

OBResultEnum JournalFrame::OnActivate()
{
    return Note("activate");
}

OBResultEnum JournalFrame::OnDeactivate()
{
    return Note("deactivate");
}

} // namespace test
