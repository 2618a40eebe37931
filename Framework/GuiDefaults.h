#pragma once

#include "Core/Resource/ResourcePtr.h"

namespace render
{
class Render;
}

namespace gui
{

/// What the layout factories take from the application: the render that makes their pictures
/// and the font their text layers start with. The application sets both once its render and
/// fonts exist and clears them before they go.
class GuiDefaults
{
public:
    /// Sets the render pictures are made by (not owned; null: none).
    static void SetRender(render::Render* render);
    /// The render pictures are made by, or null.
    static render::Render* GetRender();
    /// Sets the font new text layers start with (a handle to a render::Font; empty: none).
    static void SetFont(const resource::ResourcePtr& font);
    /// The font new text layers start with; empty when none was set.
    static const resource::ResourcePtr& GetFont();
};

} // namespace gui
