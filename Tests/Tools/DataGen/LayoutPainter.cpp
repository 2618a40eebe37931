#include "Tests/Tools/DataGen/LayoutPainter.h"

#include "Core/Base/ImageInfo.h"
#include "Core/File/FileManager.h"
#include "Core/Math/Color.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Render.h"

#include <gtest/gtest.h>

namespace test
{

namespace
{

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

} // namespace

LayoutPainter::LayoutPainter(const std::string& folder, render::Render* render)
    : mFolder(folder), mRender(render), mContainer(file::FileManager::Instance()->OpenImageContainer(Wide(folder)))
{
    EXPECT_NE(mContainer, nullptr) << folder << " does not open";
}

LayoutPainter::~LayoutPainter() = default;

base::Rect LayoutPainter::Rect(const std::string& name) const
{
    const base::ImageInfo* info = mContainer ? mContainer->GetImageInfo(Wide(name)) : nullptr;
    if (info == nullptr)
    {
        ADD_FAILURE() << mFolder << " has no element " << name;
        return {};
    }
    return info->rect;
}

render::Image* LayoutPainter::Picture(const std::string& name)
{
    std::unique_ptr<render::Image>& picture = mPictures[name];
    if (!picture && mContainer)
    {
        EXPECT_EQ(mRender->CreateImage(Wide(name), mContainer.get(), picture, nullptr), OB_OK)
            << mFolder << ": " << name;
    }
    return picture.get();
}

void LayoutPainter::Draw(render::Graphics& graphics, const std::string& name, float dx, float dy, float alpha)
{
    const base::Rect rect = Rect(name);
    DrawAt(graphics, name, static_cast<float>(rect.x) + dx, static_cast<float>(rect.y) + dy, 1, alpha);
}

void LayoutPainter::DrawAt(render::Graphics& graphics, const std::string& name, float x, float y, float scale,
                           float alpha)
{
    render::Image* picture = Picture(name);
    if (picture == nullptr)
        return;
    graphics.SetColor(math::Color(1, 1, 1, alpha));
    graphics.DrawImage(picture).Scale(scale, scale).Translate(x, y);
}

void LayoutPainter::DrawCentred(render::Graphics& graphics, const std::string& name, float x, float y, float scale,
                                float alpha)
{
    render::Image* picture = Picture(name);
    if (picture == nullptr)
        return;
    DrawAt(graphics, name, x - static_cast<float>(picture->GetWidth()) * scale / 2,
           y - static_cast<float>(picture->GetHeight()) * scale / 2, scale, alpha);
}

void LayoutPainter::DrawFill(render::Graphics& graphics, const std::string& name, float fraction)
{
    render::Image* picture = Picture(name);
    if (picture == nullptr)
        return;
    const base::Rect rect = Rect(name);
    const float height = static_cast<float>(picture->GetHeight());
    const float top = (1 - fraction) * height;
    graphics.SetColor(math::Color(1, 1, 1, 1));
    graphics.DrawImageRect(picture, 0, top, static_cast<float>(picture->GetWidth()), height - top)
        .Translate(static_cast<float>(rect.x), static_cast<float>(rect.y) + top);
}

void LayoutPainter::DrawLeft(render::Graphics& graphics, const std::string& name, float width)
{
    render::Image* picture = Picture(name);
    if (picture == nullptr)
        return;
    const base::Rect rect = Rect(name);
    graphics.SetColor(math::Color(1, 1, 1, 1));
    graphics.DrawImageRect(picture, 0, 0, width, static_cast<float>(picture->GetHeight()))
        .Translate(static_cast<float>(rect.x), static_cast<float>(rect.y));
}

} // namespace test
