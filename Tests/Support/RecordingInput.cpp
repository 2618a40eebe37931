#include "Tests/Support/RecordingInput.h"

#include <cstdio>

namespace test
{

int RecordingListener::OnMouseDown(const math::Vector2& position, int button)
{
    Add("down", position, button);
    return 0;
}

int RecordingListener::OnMouseUp(const math::Vector2& position, int button)
{
    Add("up", position, button);
    return 0;
}

int RecordingListener::OnMouseDoubleClick(const math::Vector2& position, int button)
{
    Add("double", position, button);
    return 0;
}

int RecordingListener::OnMouseMove(const math::Vector2& position)
{
    Add("move", position);
    return 0;
}

int RecordingListener::OnMouseDrag(const math::Vector2& position)
{
    Add("drag", position);
    return 0;
}

int RecordingListener::OnMouseWheel(const math::Vector2& position, int delta)
{
    Add("wheel", position, delta);
    return 0;
}

int RecordingListener::OnMouseLeave(const math::Vector2& position)
{
    Add("leave", position);
    return 0;
}

int RecordingListener::OnKeyDown(int key)
{
    Add("key", key);
    return 0;
}

int RecordingListener::OnKeyUp(int key)
{
    Add("keyup", key);
    return 0;
}

int RecordingListener::OnChar(char16_t character)
{
    Add("char", character);
    return 0;
}

int RecordingListener::OnTouchBegin(const input::Touch& /*touch*/)
{
    Add("touch", 0);
    return 0;
}

int RecordingListener::OnTouchMove(const input::Touch& /*touch*/)
{
    Add("touch", 1);
    return 0;
}

int RecordingListener::OnTouchEnd(const input::Touch& /*touch*/)
{
    Add("touch", 2);
    return 0;
}

int RecordingListener::OnTouchCancel(const input::Touch& /*touch*/)
{
    Add("touch", 3);
    return 0;
}

std::vector<std::string> RecordingListener::Take()
{
    std::vector<std::string> calls;
    calls.swap(mCalls);
    return calls;
}

void RecordingListener::Add(const char* kind, const math::Vector2& position, int value)
{
    char text[80];
    std::snprintf(text, sizeof(text), "%s %d (%g,%g)", kind, value, position.x, position.y);
    mCalls.emplace_back(text);
}

void RecordingListener::Add(const char* kind, const math::Vector2& position)
{
    char text[80];
    std::snprintf(text, sizeof(text), "%s (%g,%g)", kind, position.x, position.y);
    mCalls.emplace_back(text);
}

void RecordingListener::Add(const char* kind, int value)
{
    mCalls.push_back(std::string(kind) + " " + std::to_string(value));
}

math::Vector2 DoublingConverter::WindowToGame(const math::Vector2& window)
{
    return math::Vector2(window.x * 2.0f + 1.0f, window.y * 2.0f + 2.0f);
}

math::Vector2 DoublingConverter::ApplyOrientation(const math::Vector2& point, int /*mode*/)
{
    return point;
}

} // namespace test
