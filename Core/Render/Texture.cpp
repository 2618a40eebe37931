#include "Core/Render/Texture.h"

#include "Core/Render/Render.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Texture::Texture(Render* render) : mRender(render)
{
    mRender->RegisterTexture(this);
}

Texture::~Texture()
{
    mRender->UnregisterTexture(this);
}

// ---------------------------------------------------------------------------------------------
// Protected operations

void Texture::SetSize(unsigned width, unsigned height)
{
    mWidth = width;
    mHeight = height;
}

} // namespace render
