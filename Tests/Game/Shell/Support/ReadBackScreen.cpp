#include "Tests/Game/Shell/Support/ReadBackScreen.h"

#include "Core/Math/Color.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

namespace test
{

render::Render* ReadBackScreen::GetRender() const
{
    return mWindow.GetRender();
}

SurfacePixels ReadBackScreen::Draw(widget::FrameManager& frames, const math::Color& background, const std::string& name)
{
    OBResultEnum drawn = OB_FAIL;
    EXPECT_EQ(mWindow.Frame(
                  [&](render::Graphics& graphics)
                  {
                      graphics.Clear(render::CLEAR_TARGET, background, 1.0f, 0);
                      drawn = frames.Draw(&graphics);
                  }),
              OB_OK);
    EXPECT_EQ(drawn, OB_OK);
    SurfacePixels frame = mWindow.ReadBackBuffer();
    EXPECT_EQ(frame.width, kWidth);
    if (!name.empty())
    {
        EXPECT_TRUE(WritePng(OutputFolder() + "/" + name, frame.width, frame.height, frame.values));
    }
    return frame;
}

} // namespace test
