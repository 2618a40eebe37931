#include "Tests/Support/RecordingTexture.h"

#include "Core/Render/ImageData.h"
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

OBResultEnum RecordingTexture::InitFromImageData(render::ImageData* data)
{
    if (Record("InitFromImageData") != OB_OK || data == nullptr)
        return OB_FAIL;
    const auto width = static_cast<unsigned>(data->GetWidth());
    const auto height = static_cast<unsigned>(data->GetHeight());
    SetSize(width, height);
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    mask.Resize(width * height, false);
    return data->Decode(static_cast<int>(width * 4), pixels.data(), &mask);
}

OBResultEnum RecordingTexture::InitRenderTarget(unsigned width, unsigned height)
{
    SetSize(width, height);
    return Record("InitRenderTarget " + Name() + " " + std::to_string(width) + " " + std::to_string(height));
}

OBResultEnum RecordingTexture::InitDynamic(unsigned width, unsigned height)
{
    SetSize(width, height);
    mDynamic = true;
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    return Record("InitDynamic " + Name() + " " + std::to_string(width) + " " + std::to_string(height));
}

bool RecordingTexture::GetMaskValue(int x, int y) const
{
    return mask.GetPixel(x, y, GetWidth(), GetHeight());
}

OBResultEnum RecordingTexture::OnResetDevice()
{
    return Record("Reset");
}

OBResultEnum RecordingTexture::OnLostDevice()
{
    return Record("Lost");
}

OBResultEnum RecordingTexture::Lock(unsigned& count, int& pitch, void*& memory)
{
    if (!mDynamic || Record("Lock") != OB_OK)
        return OB_FAIL;
    count = static_cast<unsigned>(pixels.size());
    pitch = static_cast<int>(GetWidth() * 4);
    memory = pixels.data();
    return OB_OK;
}

OBResultEnum RecordingTexture::Unlock()
{
    return mDynamic ? Record("Unlock") : OB_FAIL;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum RecordingTexture::Record(const std::string& call)
{
    const std::string line = call.find(' ') == std::string::npos ? call + " " + Name() : call;
    return static_cast<RecordingRender*>(GetRender())->Event(line);
}

} // namespace test
