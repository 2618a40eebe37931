#pragma once

#include "Core/Base/Result.h"
#include "Core/Math/Vector3.h"

#include <array>
#include <memory>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
}

namespace render
{
class Image;
class Render;
} // namespace render

/// The look of one level button, read once per level select from its layout: the pictures of
/// the grid's first button ("level/in" to "level/star3") with their places relative to the
/// button's pivot, the floored centre of "level/in". Every button of a page shows these pictures,
/// shared, at the same places around its own pivot.
class LevelButtonTemplate
{
public:
    /// The pictures of a level button.
    enum Part
    {
        PART_NORMAL,    ///< "level/in": an open level's look
        PART_HOVER,     ///< "level/ac": an open level's hover look
        PART_SHAPE,     ///< "level/sh": the plate under every button
        PART_LOCKED,    ///< "level/locked": a locked level's look, which swallows the pointer
        PART_LOCK,      ///< "level/lock": the padlock on a locked level
        PART_STAR_BACK, ///< "level/star_back": the tray of the stars below the button
        PART_STAR_1,    ///< "level/star1": the first star
        PART_STAR_2,    ///< "level/star2": the second star
        PART_STAR_3,    ///< "level/star3": the third star
        PART_COUNT,     ///< the number of pictures
    };

    /// An empty template.
    LevelButtonTemplate();
    /// Lets go of the pictures.
    ~LevelButtonTemplate();
    LevelButtonTemplate(const LevelButtonTemplate&) = delete;
    LevelButtonTemplate& operator=(const LevelButtonTemplate&) = delete;

    /// Makes the nine pictures of folder (not owned) with render. OB_FAIL (logged, naming the
    /// element) at the first that cannot be made; the template is then empty.
    OBResultEnum Load(file::ImageContainer* folder, render::Render* render);
    /// Lets go of the pictures; the template is empty.
    void Clear();

    /// A new image layer (the caller's) showing the picture of part, shared, at its place
    /// relative to the pivot; a layer without a picture when the template is empty.
    std::unique_ptr<layer::ImageLayer> MakeLayer(Part part) const;

    /// True once Load made every picture.
    bool IsLoaded() const { return mLoaded; }
    /// The pivot in layout coordinates: the floored centre of "level/in"; z 0.
    const math::Vector3& GetPivot() const { return mPivot; }
    /// The top-left corner of part relative to the pivot.
    const math::Vector3& GetOffset(Part part) const { return mParts[part].offset; }
    /// The height of part's picture in layout pixels; 0 when the template is empty.
    unsigned GetHeight(Part part) const;
    /// The element name of part.
    static const wchar_t* GetName(Part part);

private:
    /// One picture of the template and its place.
    struct Picture
    {
        std::unique_ptr<render::Image> image; ///< owned; shown by the buttons' layers
        math::Vector3 offset;                 ///< the top-left corner relative to the pivot
    };

    std::array<Picture, PART_COUNT> mParts;
    math::Vector3 mPivot;
    bool mLoaded = false;
};
