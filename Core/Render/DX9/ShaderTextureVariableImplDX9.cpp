#include "Core/Render/DX9/ShaderTextureVariableImplDX9.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Render/DX9/ShaderImplDX9.h"
#include "Platform/D3D9/IDirect3DDevice9.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShaderTextureVariableImplDX9::ShaderTextureVariableImplDX9(ShaderImplDX9* program, const std::string& name)
    : mProgram(program), mName(name)
{
}

ShaderTextureVariableImplDX9::~ShaderTextureVariableImplDX9()
{
    if (mConstants != nullptr)
        mConstants->Release();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ShaderTextureVariableImplDX9::Init()
{
    mConstants = mProgram->GetPixelConstants();
    if (mConstants != nullptr)
    {
        mConstants->AddRef();
        mHandle = mConstants->GetConstantByName(nullptr, mName.c_str());
        d3d9::UINT count = 1;
        if (mConstants->GetConstantDesc(mHandle, &mDescription, &count) == d3d9::D3D_OK)
            return OB_OK;
    }
    OB_LOG(L"Shader sampler '%s' is not in the program's pixel stage\n", base::ToWide(mName, base::ENCODING_ANSI));
    return OB_FAIL;
}

OBResultEnum ShaderTextureVariableImplDX9::Set(Texture* texture)
{
    const ShaderImplDX9::DeviceTextureOf textureOf = mProgram->GetDeviceTextureOf();
    d3d9::IDirect3DTexture9* deviceTexture = texture != nullptr && textureOf != nullptr ? textureOf(texture) : nullptr;
    const d3d9::HRESULT result = mProgram->GetDevice()->SetTexture(mDescription.RegisterIndex, deviceTexture);
    return result == d3d9::D3D_OK ? OB_OK : OB_FAIL;
}

} // namespace render
