#include "Core/Render/Font.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

DrawUntransformedParam<DrawTextParam> Font::MeasureText(const std::wstring& text)
{
    return DrawUntransformedParam<DrawTextParam>(DrawTextParam(nullptr, &text, this));
}

} // namespace render
