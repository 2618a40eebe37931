#include "Core/Render/RenderTarget.h"
#include "Core/Render/Texture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

namespace
{

TEST(RenderTargetTest, CreatedOverARenderTargetTexture)
{
    for (const bool pixelProjection : {false, true})
    {
        SCOPED_TRACE(pixelProjection ? "pixel projection" : "identity");
        test::RecordingRender render;
        std::unique_ptr<render::RenderTarget> target;
        ASSERT_EQ(render.CreateRenderTarget(64, 32, target, pixelProjection), OB_OK);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(render.events, std::vector<std::string>{"InitRenderTarget tex0 64 32"});
        EXPECT_EQ(target->GetWidth(), 64u);
        EXPECT_EQ(target->GetHeight(), 32u);
        ASSERT_NE(target->GetTexture(), nullptr);
        EXPECT_EQ(target->GetTexture()->GetWidth(), 64u);
        math::Matrix4 expected;
        if (pixelProjection)
        {
            ASSERT_EQ(render.MakeProjection(64, 32, false, &expected), OB_OK);
        }
        for (int i = 0; i < 16; ++i)
            EXPECT_FLOAT_EQ(target->GetProjection().m[i], expected.m[i]) << i;
        EXPECT_EQ(target->GetViewportOffsetX(), 0.0f);
        EXPECT_EQ(target->GetViewportOffsetY(), 0.0f);
        EXPECT_EQ(target->GetViewportScaleX(), 1.0f);
        EXPECT_EQ(target->GetViewportScaleY(), 1.0f);
        target.reset();
        EXPECT_TRUE(render.GetTextures().empty()) << "the target owns its texture";
    }
}

TEST(RenderTargetTest, FailedCreationLeavesNoTexture)
{
    for (const char* failing : {"CreateTexture", "InitRenderTarget"})
    {
        SCOPED_TRACE(failing);
        test::RecordingRender render;
        render.failing.insert(failing);
        std::unique_ptr<render::RenderTarget> target;
        EXPECT_EQ(render.CreateRenderTarget(64, 32, target, true), OB_FAIL);
        EXPECT_EQ(target, nullptr);
        EXPECT_TRUE(render.GetTextures().empty());
    }
}

} // namespace
