#pragma once

#include "Core/Widget/BaseBoard.h"

#include <memory>
#include <string>
#include <vector>

namespace layer
{
class ImageLayer;
}

namespace test
{

/// A screen made of pictures of a layout, each where the layout has it, for a dialog to stand
/// over in a picture.
class PictureBoard : public widget::BaseBoard
{
public:
    /// The pictures names of the layout at path, the first at the bottom.
    PictureBoard(const std::wstring& path, const std::vector<std::wstring>& names);
    /// Deletes the pictures.
    ~PictureBoard() override;

private:
    std::vector<std::unique_ptr<layer::ImageLayer>> mPictures;
};

} // namespace test
