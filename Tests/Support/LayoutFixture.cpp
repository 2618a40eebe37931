#include "Tests/Support/LayoutFixture.h"

#include "Core/File/FileManager.h"
#include "Core/File/PackWriter.h"
#include "Tests/Support/StreamBytes.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

void LayoutFixture::PackData()
{
    ASSERT_EQ(file::PackWriter(L"data", L"data.dat").Write(), OB_OK);
}

void LayoutFixture::UseData(bool mounted)
{
    RestartEngine();
    if (mounted)
        file::FileManager::Instance()->Mount(L"data/", L"data.dat");
}

std::unique_ptr<file::ImageContainer> LayoutFixture::OpenLayout(const std::wstring& path)
{
    return file::FileManager::Instance()->OpenImageContainer(path);
}

std::string LayoutFixture::ReadLayer(file::ImageContainer& layout, const std::wstring& name)
{
    const base::StreamHolder stream = layout.OpenStream(name);
    return stream ? ReadAllBytes(*stream) : "<none>";
}

} // namespace test
