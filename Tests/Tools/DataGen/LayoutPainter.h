#pragma once

#include "Core/Base/Rect.h"
#include "Core/File/ImageContainer.h"
#include "Core/Render/Image.h"

#include <map>
#include <memory>
#include <string>

namespace render
{
class Graphics;
class Render;
} // namespace render

namespace test
{

/// A layout of the data set opened through the file manager as the game opens it, drawing its
/// elements through the render where the layout places them (or where a screen would move them).
/// Its pictures are released with it, so it must go before the render.
class LayoutPainter
{
public:
    /// Opens folder ("data/gui/interface") for render; a test failure when it cannot.
    LayoutPainter(const std::string& folder, render::Render* render);
    ~LayoutPainter();
    LayoutPainter(const LayoutPainter&) = delete;
    LayoutPainter& operator=(const LayoutPainter&) = delete;

    /// The rectangle of element name; a test failure (and an empty rectangle) without it.
    base::Rect Rect(const std::string& name) const;
    /// The picture of element name, made on first use; a test failure (and null) without it.
    render::Image* Picture(const std::string& name);

    /// Draws name at its place moved by (dx, dy), at opacity alpha.
    void Draw(render::Graphics& graphics, const std::string& name, float dx = 0, float dy = 0, float alpha = 1);
    /// Draws name with its top-left at (x, y), scaled by scale.
    void DrawAt(render::Graphics& graphics, const std::string& name, float x, float y, float scale = 1,
                float alpha = 1);
    /// Draws name centred on (x, y), scaled by scale.
    void DrawCentred(render::Graphics& graphics, const std::string& name, float x, float y, float scale = 1,
                     float alpha = 1);
    /// Draws the lower fraction of name at its place, as a fill drawn from the bottom up.
    void DrawFill(render::Graphics& graphics, const std::string& name, float fraction);
    /// Draws the left width pixels of name at its place, as a slider's bar up to its knob.
    void DrawLeft(render::Graphics& graphics, const std::string& name, float width);

private:
    std::string mFolder;
    render::Render* mRender;
    std::unique_ptr<file::ImageContainer> mContainer;
    std::map<std::string, std::unique_ptr<render::Image>> mPictures;
};

} // namespace test
