#include "Tests/Support/DeviceTextureRender.h"

#include "Core/Render/DX9/TextureDX9.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum DeviceTextureRender::CreateTexture(std::unique_ptr<render::Texture>& out)
{
    out = std::make_unique<render::TextureDX9>(this, device);
    return OB_OK;
}

} // namespace test
