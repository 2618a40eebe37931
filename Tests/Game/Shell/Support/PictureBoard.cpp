#include "Tests/Game/Shell/Support/PictureBoard.h"

#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Framework/LayoutLayers.h"

namespace test
{

PictureBoard::PictureBoard(const std::wstring& path, const std::vector<std::wstring>& names)
{
    const std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance()->OpenImageContainer(path);
    for (const std::wstring& name : names)
        mPictures.emplace_back(gui::CreateImageLayer(layout.get(), name, GetLayer()).layer);
}

PictureBoard::~PictureBoard() = default;

} // namespace test
