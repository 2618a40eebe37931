#include "Core/Render/ShaderVariable.h"

#include "Core/Render/ShaderImpl.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

void ShaderVariable::SetDirty(bool dirty)
{
    mChanged = dirty;
    mOwner->MarkChanged();
}

} // namespace render
