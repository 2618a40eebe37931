#include "Tests/Support/MouseScript.h"

#include "Core/Widget/FrameManager.h"

#include <gtest/gtest.h>

#include <sstream>

namespace test
{

OBResultEnum SendMouse(widget::FrameManager& manager, const std::string& line)
{
    std::istringstream words(line);
    std::string event;
    float x = 0;
    float y = 0;
    words >> event >> x >> y;
    const math::Vector2 point(x, y);
    if (!words.fail())
    {
        if (event == "move")
            return manager.OnMouseMove(point);
        if (event == "drag")
            return manager.OnMouseDrag(point);
        if (event == "down")
            return manager.OnMouseDown(point, 1);
        if (event == "up")
            return manager.OnMouseUp(point, 1);
    }
    ADD_FAILURE() << "not a mouse event: " << line;
    return OB_FAIL;
}

} // namespace test
