#include "Tests/Support/PlainFontFixture.h"

#include "Core/Render/BMFont.h"
#include "Core/Resource/ResourceManager.h"

#include <gtest/gtest.h>

namespace test
{

void PlainFontFixture::SetUp()
{
    FontFixture::SetUp();
    ASSERT_NE(LoadFont("plain", MakeFnt({"page0.png"}, {{97, 0, 0, 8, 10, 1, 2, 10}})), nullptr);
    mPlain = resource::ResourceManager::Instance()->Get<render::BMFont>(L"fonts/plain");
}

void PlainFontFixture::TearDown()
{
    mPlain.Reset();
    FontFixture::TearDown();
}

} // namespace test
