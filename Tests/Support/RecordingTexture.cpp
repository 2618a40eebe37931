#include "Tests/Support/RecordingTexture.h"

#include "Tests/Support/RecordingRender.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

RecordingTexture::RecordingTexture(render::Render* render, std::string name, unsigned width, unsigned height)
    : render::Texture(render), Named(std::move(name))
{
    SetSize(width, height);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum RecordingTexture::OnResetDevice()
{
    return static_cast<RecordingRender*>(GetRender())->Event("Reset " + Name());
}

OBResultEnum RecordingTexture::OnLostDevice()
{
    return static_cast<RecordingRender*>(GetRender())->Event("Lost " + Name());
}

} // namespace test
