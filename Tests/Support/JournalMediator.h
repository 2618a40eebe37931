#pragma once

#include "Core/Widget/WidgetMediator.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test
{

/// What happened to widgets and frames, in order: entries "name.event" or "name.event(args)".
using Journal = std::vector<std::string>;

/// A widget listener and hit-test listener that writes every call into a journal, can answer a
/// call with an error, and can run an action during a call. Events are named: update, preDraw,
/// postDraw, attach, detach, show, hide, over, childOver, disable, disableMarked, keyDown, keyUp,
/// char, captureDown, captureUp, captureDouble, captureMove, captureDrag, captureWheel (these
/// also do the default), press, release, double, move, drag, wheel (the widget-level events).
class JournalMediator : public widget::WidgetMediator
{
public:
    /// A mediator named name writing into journal, for owner.
    JournalMediator(std::string name, Journal& journal, widget::Widget* owner);

    /// Answers the event with result from now on (OB_OK restores the default).
    void Answer(const std::string& event, OBResultEnum result) { mAnswers[event] = result; }
    /// Runs action during each later call of the event, after the journal entry.
    void During(const std::string& event, std::function<void()> action) { mActions[event] = std::move(action); }
    /// The name used in the journal.
    const std::string& Name() const { return mName; }

    OBResultEnum OnUpdate(float dt) override;
    OBResultEnum OnPreDraw(render::Graphics* graphics, layer::Layer* layer) override;
    OBResultEnum OnPostDraw(render::Graphics* graphics, layer::Layer* layer) override;
    OBResultEnum OnAttach() override;
    OBResultEnum OnDetach() override;
    OBResultEnum OnShow() override;
    OBResultEnum OnHide() override;
    OBResultEnum OnMouseOver(bool over) override;
    OBResultEnum OnChildMouseOver(bool over) override;
    OBResultEnum OnDisable(bool disabled) override;
    OBResultEnum OnDisableMarked(bool disabled) override;
    OBResultEnum OnKeyDown(int key) override;
    OBResultEnum OnKeyUp(int key) override;
    OBResultEnum OnChar(char16_t character) override;
    OBResultEnum OnCaptureMouseDown(widget::MouseCapture& capture, const math::Vector3& point, int button) override;
    OBResultEnum OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button) override;
    OBResultEnum OnCaptureDoubleClick(widget::MouseCapture& capture, const math::Vector3& point, int button) override;
    OBResultEnum OnCaptureMouseMove(widget::MouseCapture& capture, const math::Vector3& point) override;
    OBResultEnum OnCaptureMouseDrag(widget::MouseCapture& capture, const math::Vector3& point) override;
    OBResultEnum OnCaptureMouseWheel(widget::MouseCapture& capture, const math::Vector3& point, int value) override;
    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button) override;
    OBResultEnum OnWidgetMouseUp(const math::Vector3& point, int button) override;
    OBResultEnum OnWidgetDoubleClick(const math::Vector3& point, int button) override;
    OBResultEnum OnWidgetMouseMove(const math::Vector3& point) override;
    OBResultEnum OnWidgetMouseDrag(const math::Vector3& point) override;
    OBResultEnum OnWidgetMouseWheel(const math::Vector3& point, unsigned value) override;

protected:
    /// Writes "name.event" or "name.event(args)", runs the event's action and gives its answer.
    OBResultEnum Note(const std::string& event, const std::string& args = std::string());

private:
    std::string mName;
    Journal& mJournal;
    std::map<std::string, OBResultEnum> mAnswers;
    std::map<std::string, std::function<void()>> mActions;
};

/// "x,y" of a point, each as a whole number when it is one.
std::string PointText(const math::Vector3& point);

} // namespace test
