#include "Tests/Support/RecordedFrame.h"

#include "Core/Render/Graphics.h"

#include <gtest/gtest.h>

namespace test
{

std::vector<std::string> RecordFrame(RecordingRender& render, const std::function<void(render::Graphics&)>& body)
{
    render.hooks.clear();
    EXPECT_TRUE(render.BeginFrame());
    EXPECT_EQ(render.BeginScene(), OB_OK);
    {
        render::Graphics graphics(&render);
        body(graphics);
    }
    EXPECT_EQ(render.EndScene(), OB_OK);
    EXPECT_EQ(render.ExecuteCommandBuffer(), OB_OK);
    return render.TakeHooks();
}

} // namespace test
