#include "Tests/Support/JournalMediator.h"

#include <sstream>

namespace test
{

JournalMediator::JournalMediator(std::string name, Journal& journal, widget::Widget* owner)
    : widget::WidgetMediator(owner), mName(std::move(name)), mJournal(journal)
{
}

OBResultEnum JournalMediator::Note(const std::string& event, const std::string& args)
{
    mJournal.push_back(mName + "." + event + (args.empty() ? std::string() : "(" + args + ")"));
    if (auto action = mActions.find(event); action != mActions.end())
        action->second();
    auto answer = mAnswers.find(event);
    return answer != mAnswers.end() ? answer->second : OB_OK;
}

OBResultEnum JournalMediator::OnUpdate(float /*dt*/)
{
    return Note("update");
}

OBResultEnum JournalMediator::OnPreDraw(render::Graphics* /*graphics*/, layer::Layer* /*layer*/)
{
    return Note("preDraw");
}

OBResultEnum JournalMediator::OnPostDraw(render::Graphics* /*graphics*/, layer::Layer* /*layer*/)
{
    return Note("postDraw");
}

OBResultEnum JournalMediator::OnAttach()
{
    return Note("attach");
}

OBResultEnum JournalMediator::OnDetach()
{
    return Note("detach");
}

OBResultEnum JournalMediator::OnShow()
{
    return Note("show");
}

OBResultEnum JournalMediator::OnHide()
{
    return Note("hide");
}

OBResultEnum JournalMediator::OnMouseOver(bool over)
{
    return Note("over", over ? "1" : "0");
}

OBResultEnum JournalMediator::OnChildMouseOver(bool over)
{
    return Note("childOver", over ? "1" : "0");
}

OBResultEnum JournalMediator::OnDisable(bool disabled)
{
    return Note("disable", disabled ? "1" : "0");
}

OBResultEnum JournalMediator::OnDisableMarked(bool disabled)
{
    return Note("disableMarked", disabled ? "1" : "0");
}

OBResultEnum JournalMediator::OnKeyDown(int key)
{
    return Note("keyDown", std::to_string(key));
}

OBResultEnum JournalMediator::OnKeyUp(int key)
{
    return Note("keyUp", std::to_string(key));
}

OBResultEnum JournalMediator::OnChar(char16_t character)
{
    return Note("char", std::to_string(static_cast<int>(character)));
}

OBResultEnum JournalMediator::OnCaptureMouseDown(widget::MouseCapture& capture, const math::Vector3& point, int button)
{
    if (OBResultEnum result = Note("captureDown", PointText(point)); result != OB_OK)
        return result;
    return WidgetListener::OnCaptureMouseDown(capture, point, button);
}

OBResultEnum JournalMediator::OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button)
{
    if (OBResultEnum result = Note("captureUp", PointText(point)); result != OB_OK)
        return result;
    return WidgetListener::OnCaptureMouseUp(capture, point, button);
}

OBResultEnum JournalMediator::OnCaptureDoubleClick(widget::MouseCapture& capture, const math::Vector3& point,
                                                   int button)
{
    if (OBResultEnum result = Note("captureDouble", PointText(point)); result != OB_OK)
        return result;
    return WidgetListener::OnCaptureDoubleClick(capture, point, button);
}

OBResultEnum JournalMediator::OnCaptureMouseMove(widget::MouseCapture& capture, const math::Vector3& point)
{
    if (OBResultEnum result = Note("captureMove", PointText(point)); result != OB_OK)
        return result;
    return WidgetListener::OnCaptureMouseMove(capture, point);
}

OBResultEnum JournalMediator::OnCaptureMouseDrag(widget::MouseCapture& capture, const math::Vector3& point)
{
    if (OBResultEnum result = Note("captureDrag", PointText(point)); result != OB_OK)
        return result;
    return WidgetListener::OnCaptureMouseDrag(capture, point);
}

OBResultEnum JournalMediator::OnCaptureMouseWheel(widget::MouseCapture& capture, const math::Vector3& point, int value)
{
    if (OBResultEnum result = Note("captureWheel", PointText(point)); result != OB_OK)
        return result;
    return WidgetListener::OnCaptureMouseWheel(capture, point, value);
}

OBResultEnum JournalMediator::OnWidgetMouseDown(const math::Vector3& point, int /*button*/)
{
    return Note("press", PointText(point));
}

OBResultEnum JournalMediator::OnWidgetMouseUp(const math::Vector3& point, int /*button*/)
{
    return Note("release", PointText(point));
}

OBResultEnum JournalMediator::OnWidgetDoubleClick(const math::Vector3& point, int /*button*/)
{
    return Note("double", PointText(point));
}

OBResultEnum JournalMediator::OnWidgetMouseMove(const math::Vector3& point)
{
    return Note("move", PointText(point));
}

OBResultEnum JournalMediator::OnWidgetMouseDrag(const math::Vector3& point)
{
    return Note("drag", PointText(point));
}

OBResultEnum JournalMediator::OnWidgetMouseWheel(const math::Vector3& /*point*/, unsigned value)
{
    return Note("wheel", std::to_string(value));
}

std::string PointText(const math::Vector3& point)
{
    std::ostringstream text;
    text << point.x << "," << point.y;
    return text.str();
}

} // namespace test
