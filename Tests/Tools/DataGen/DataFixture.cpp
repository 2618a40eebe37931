#include "Tests/Tools/DataGen/DataFixture.h"

#include "Core/File/FileManager.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Tests/Support/ParticleFixtures.h"

#include <fstream>
#include <sstream>

namespace test
{

std::filesystem::path DataFixture::Root()
{
    return OB_DATA_ROOT;
}

std::string DataFixture::ReadDisk(const std::string& relative)
{
    std::ifstream file(Root() / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void DataFixture::SetUp()
{
    file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    MarkLog();
}

void DataFixture::ExpectCleanLog() const
{
    const std::vector<std::wstring>& texts = mLog.Texts();
    for (std::size_t i = mLogStart; i < texts.size(); ++i)
        ADD_FAILURE() << "log: " << std::string(texts[i].begin(), texts[i].end());
}

void DataRenderFixture::SetUp()
{
    DataFixture::SetUp();
    mScreen = std::make_unique<WindowRender>();
    ASSERT_EQ(mScreen->Start(kWidth, kHeight), OB_OK);
    MarkLog();
}

void DataRenderFixture::TearDown()
{
    // Pictures made through the render go before it.
    ReleaseParticleAtlases();
    mScreen.reset();
}

} // namespace test

namespace test
{

render::Render* DataRenderFixture::GetRender() const
{
    return mScreen->GetRender();
}

} // namespace test
