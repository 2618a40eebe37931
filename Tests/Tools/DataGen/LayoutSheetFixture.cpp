#include "Tests/Tools/DataGen/LayoutSheetFixture.h"

#include "Core/Base/Strings.h"
#include "Core/Math/Color.h"
#include "Core/Render/Align.h"
#include "Core/Render/Graphics.h"
#include "Tools/DataGen/GameTexts.h"

#include <gtest/gtest.h>

namespace test
{

void LayoutSheetFixture::Button(render::Graphics& graphics, LayoutPainter& ui, const std::string& in,
                                const std::string& ac, const std::string& sh, bool hover, const std::wstring& label,
                                int font)
{
    ui.Draw(graphics, sh);
    ui.Draw(graphics, hover ? ac : in);
    if (label.empty())
        return;
    const base::Rect face = ui.Rect(in);
    Text(graphics, font, label, static_cast<float>(face.x) + static_cast<float>(face.w) / 2,
         static_cast<float>(face.y) + static_cast<float>(face.h) / 2, 1, 0, 0, render::ALIGN_HCENTER,
         render::ALIGN_VCENTER);
}

void LayoutSheetFixture::Button(render::Graphics& graphics, LayoutPainter& ui, const std::string& prefix, bool hover,
                                const std::wstring& label, int font)
{
    Button(graphics, ui, prefix + "/in", prefix + "/ac", prefix + "/sh", hover, label, font);
}

void LayoutSheetFixture::AreaText(render::Graphics& graphics, LayoutPainter& ui, const std::string& name,
                                  const std::wstring& text, int font, Place place, bool wrap, float scale)
{
    const base::Rect area = ui.Rect(name);
    const float width = wrap ? static_cast<float>(area.w) : 0.0f;
    const float x = static_cast<float>(area.x);
    const float y = static_cast<float>(area.y);
    const float w = static_cast<float>(area.w);
    const float h = static_cast<float>(area.h);
    switch (place)
    {
    case Place::Left:
        Text(graphics, font, text, x, y + h / 2, scale, width, 0, render::ALIGN_LEFT, render::ALIGN_VCENTER);
        break;
    case Place::Right:
        Text(graphics, font, text, x + w, y + h / 2, scale, width, 1, render::ALIGN_RIGHT, render::ALIGN_VCENTER);
        break;
    case Place::Bottom:
        Text(graphics, font, text, x + w / 2, y + h, scale, width, 2, render::ALIGN_HCENTER, render::ALIGN_BOTTOM);
        break;
    case Place::Centre:
        Text(graphics, font, text, x + w / 2, y + h / 2, scale, width, 2, render::ALIGN_HCENTER, render::ALIGN_VCENTER);
        break;
    }
}

std::wstring LayoutSheetFixture::Gui(const std::string& id)
{
    for (const datagen::GameText& text : datagen::GameTexts())
    {
        if (text.section == "GUI" && text.id == id)
        {
            std::wstring wide = base::ToWide(text.text, 1);
            for (std::size_t at = wide.find(L"\\n"); at != std::wstring::npos; at = wide.find(L"\\n"))
                wide.replace(at, 2, L"\n");
            return wide;
        }
    }
    ADD_FAILURE() << "no text " << id;
    return {};
}

void LayoutSheetFixture::Dim(render::Graphics& graphics)
{
    graphics.SetColor(math::Color(0.0f, 0.03f, 0.12f, 0.45f));
    graphics.FillRect(-200, 0, 1400, 768);
}

} // namespace test
