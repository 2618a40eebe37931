#pragma once

#include "Core/Base/Result.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace render
{
class Image;
}

namespace gui
{

/// Holds a share of the pictures of some elements of a layout, loaded: decoded and made device
/// textures. What is built from the layout while they are held finds its pictures loaded, so
/// the frame that builds it decodes none of them. Letting go unloads the pictures nothing else
/// shows.
class LayoutPictures
{
public:
    LayoutPictures();
    /// Lets go of the pictures held.
    ~LayoutPictures();
    LayoutPictures(const LayoutPictures&) = delete;
    LayoutPictures& operator=(const LayoutPictures&) = delete;

    /// Loads and holds the pictures of the layout at path whose element names begin with one of
    /// prefixes (elements without a picture are passed over), then lets go of those held before
    /// (a picture held again is not loaded again). OB_FAIL, logged, when the layout cannot be
    /// opened, there is no render (GuiDefaults) or a picture cannot be made; the others are
    /// held all the same.
    OBResultEnum Hold(const std::wstring& path, std::initializer_list<const wchar_t*> prefixes);
    /// Lets go of the pictures held.
    void Release();
    /// How many pictures are held.
    std::size_t GetCount() const { return mPictures.size(); }

private:
    std::vector<std::unique_ptr<render::Image>> mPictures;
};

} // namespace gui
