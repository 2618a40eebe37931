#include "Framework/GuiDefaults.h"

#include "Core/Base/NeverDestroyed.h"

namespace gui
{

namespace
{

render::Render*& RenderSlot()
{
    static render::Render* sRender = nullptr;
    return sRender;
}

// Never destroyed: a handle released at exit would reach the resource manager after it went.
resource::ResourcePtr& FontSlot()
{
    static base::NeverDestroyed<resource::ResourcePtr> sFont;
    return sFont.Get();
}

} // namespace

void GuiDefaults::SetRender(render::Render* render)
{
    RenderSlot() = render;
}

render::Render* GuiDefaults::GetRender()
{
    return RenderSlot();
}

void GuiDefaults::SetFont(const resource::ResourcePtr& font)
{
    FontSlot() = font;
}

const resource::ResourcePtr& GuiDefaults::GetFont()
{
    return FontSlot();
}

} // namespace gui
