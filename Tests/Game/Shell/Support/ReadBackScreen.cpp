#include "Tests/Game/Shell/Support/ReadBackScreen.h"

#include "Core/Base/ImageInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Math/Color.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace test
{

namespace
{

const math::Color kSkyBlue(0.37f, 0.72f, 0.93f, 1.0f);

} // namespace

render::Render* ReadBackScreen::GetRender() const
{
    return mScreen.GetRender();
}

SurfacePixels ReadBackScreen::Draw(widget::FrameManager& frames)
{
    return Draw(frames, kSkyBlue);
}

SurfacePixels ReadBackScreen::Draw(widget::FrameManager& frames, const math::Color& background)
{
    OBResultEnum drawn = OB_FAIL;
    EXPECT_EQ(mScreen.Frame(
                  [&](render::Graphics& graphics)
                  {
                      graphics.Clear(render::CLEAR_TARGET, background, 1.0f, 0);
                      drawn = frames.Draw(&graphics);
                  }),
              OB_OK);
    EXPECT_EQ(drawn, OB_OK);
    return mScreen.ReadBackBuffer();
}

SurfacePixels ReadBackScreen::Shoot(widget::FrameManager& frames, const std::string& name)
{
    return Shoot(frames, name, kSkyBlue);
}

SurfacePixels ReadBackScreen::Shoot(widget::FrameManager& frames, const std::string& name,
                                    const math::Color& background)
{
    SurfacePixels frame = Draw(frames, background);
    EXPECT_EQ(frame.width, kWidth);
    EXPECT_TRUE(WritePng(OutputFolder() + "/" + name, frame.width, frame.height, frame.values)) << name;
    return frame;
}

std::string ReadBackScreen::Middle(const std::wstring& path, const std::wstring& name)
{
    const std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance()->OpenImageContainer(path);
    const base::ImageInfo* info = layout != nullptr ? layout->GetImageInfo(name) : nullptr;
    std::ostringstream point;
    if (info != nullptr)
        point << info->rect.x + info->rect.w / 2 << " " << info->rect.y + info->rect.h / 2;
    return point.str();
}

unsigned ReadBackScreen::Brightness(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
}

} // namespace test
