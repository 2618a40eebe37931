#pragma once

#include "Core/Input/CoordConverter.h"
#include "Core/Input/InputListener.h"

#include <string>
#include <vector>

namespace test
{

/// An input listener that writes every call down as text, such as "down 1 (21,42)",
/// "wheel 240 (21,42)", "key 97", "char 97".
class RecordingListener : public input::InputListener
{
public:
    int OnMouseDown(const math::Vector2& position, int button) override;
    int OnMouseUp(const math::Vector2& position, int button) override;
    int OnMouseDoubleClick(const math::Vector2& position, int button) override;
    int OnMouseMove(const math::Vector2& position) override;
    int OnMouseDrag(const math::Vector2& position) override;
    int OnMouseWheel(const math::Vector2& position, int delta) override;
    int OnMouseLeave(const math::Vector2& position) override;
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;
    int OnChar(char16_t character) override;
    int OnTouchBegin(const input::Touch& touch) override;
    int OnTouchMove(const input::Touch& touch) override;
    int OnTouchEnd(const input::Touch& touch) override;
    int OnTouchCancel(const input::Touch& touch) override;

    /// The calls since the last Take, and forgets them.
    std::vector<std::string> Take();

private:
    void Add(const char* kind, const math::Vector2& position, int value);
    void Add(const char* kind, const math::Vector2& position);
    void Add(const char* kind, int value);

    std::vector<std::string> mCalls;
};

/// Game coordinates twice the window's, shifted by (1, 2): window (10, 20) is game (21, 42).
class DoublingConverter : public input::CoordConverter
{
public:
    math::Vector2 WindowToGame(const math::Vector2& window) override;
    math::Vector2 ApplyOrientation(const math::Vector2& point, int mode) override;
};

} // namespace test
