#include "Core/Render/DX9/ShaderImplDX9.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Render/DX9/ReleaseObject.h"
#include "Core/Render/DX9/ShaderScalarVariableImplDX9.h"
#include "Core/Render/DX9/ShaderTextureVariableImplDX9.h"
#include "Platform/D3D9/Compiler.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DPixelShader9.h"
#include "Platform/D3D9/IDirect3DVertexShader9.h"

namespace render
{

namespace
{

/// The text of the compiler's message buffer, read in the ANSI code page; empty for none.
std::wstring MessageText(d3d9::ID3DXBuffer* messages)
{
    if (messages == nullptr)
        return {};
    const std::string bytes(static_cast<const char*>(messages->GetBufferPointer()), messages->GetBufferSize());
    return base::ToWide(bytes, base::ENCODING_ANSI);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShaderImplDX9::ShaderImplDX9(Render* render, d3d9::IDirect3DDevice9* device, DeviceTextureOf textureOf)
    : ShaderImpl(render), mDevice(device), mTextureOf(textureOf)
{
}

ShaderImplDX9::~ShaderImplDX9()
{
    ReleaseObject(mVertexShader);
    ReleaseObject(mPixelShader);
    ReleaseObject(mVertexConstants);
    ReleaseObject(mPixelConstants);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ShaderImplDX9::Make(Render* render, d3d9::IDirect3DDevice9* device, DeviceTextureOf textureOf,
                                 const std::string& vertexSource, const std::string& pixelSource,
                                 std::unique_ptr<ShaderImpl>& out)
{
    auto program = std::make_unique<ShaderImplDX9>(render, device, textureOf);
    const OBResultEnum result = program->Create(vertexSource, pixelSource);
    if (result != OB_OK)
        return result;
    out = std::move(program);
    return OB_OK;
}

OBResultEnum ShaderImplDX9::Create(const std::string& vertexSource, const std::string& pixelSource)
{
    if (mDevice == nullptr || GetRender() == nullptr)
    {
        OB_LOG_BLOCK(L"A shader program needs a render and its device\n");
        return OB_FAIL;
    }
    if (CreateVertexShader(vertexSource) != OB_OK)
        return OB_FAIL;
    return CreatePixelShader(pixelSource);
}

OBResultEnum ShaderImplDX9::CreateVertexShader(const std::string& source)
{
    ReleaseObject(mVertexShader);
    return CreateStage(source, "vertex_shader", "vs_1_1", mVertexConstants,
                       [this](const d3d9::DWORD* code) { return mDevice->CreateVertexShader(code, &mVertexShader); });
}

OBResultEnum ShaderImplDX9::CreatePixelShader(const std::string& source)
{
    ReleaseObject(mPixelShader);
    return CreateStage(source, "pixel_shader", "ps_2_0", mPixelConstants,
                       [this](const d3d9::DWORD* code) { return mDevice->CreatePixelShader(code, &mPixelShader); });
}

OBResultEnum ShaderImplDX9::OnResetDevice()
{
    InvalidateVariables();
    return OB_OK;
}

OBResultEnum ShaderImplDX9::OnLostDevice()
{
    return OB_OK;
}

OBResultEnum ShaderImplDX9::OnBind()
{
    return OB_OK;
}

OBResultEnum ShaderImplDX9::OnUnbind()
{
    InvalidateVariables();
    return OB_OK;
}

std::unique_ptr<ShaderScalarVariableImpl> ShaderImplDX9::CreateScalarVariable(const std::string& name, int stage)
{
    return std::make_unique<ShaderScalarVariableImplDX9>(this, name, stage);
}

std::unique_ptr<ShaderTextureVariableImpl> ShaderImplDX9::CreateTextureVariable(const std::string& name)
{
    auto variable = std::make_unique<ShaderTextureVariableImplDX9>(this, name);
    if (variable->Init() != OB_OK)
        return nullptr;
    return variable;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ShaderImplDX9::CreateStage(const std::string& source, const char* entryPoint, const char* profile,
                                        d3d9::ID3DXConstantTable*& constants, const CreateShader& create)
{
    d3d9::ID3DXBuffer* code = nullptr;
    if (Compile(source, entryPoint, profile, code, constants) != OB_OK)
        return OB_FAIL;
    const d3d9::HRESULT created = create(static_cast<const d3d9::DWORD*>(code->GetBufferPointer()));
    code->Release();
    if (created < 0)
    {
        OB_LOG_BLOCK(L"The device cannot create the shader '%s' (%s)\n", base::ToWide(entryPoint, base::ENCODING_ANSI),
                     base::ToWide(profile, base::ENCODING_ANSI));
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum ShaderImplDX9::Compile(const std::string& source, const char* entryPoint, const char* profile,
                                    d3d9::ID3DXBuffer*& code, d3d9::ID3DXConstantTable*& constants)
{
    ReleaseObject(constants);
    d3d9::ID3DXBuffer* messages = nullptr;
    const d3d9::HRESULT result =
        d3d9::D3DXCompileShader(source.c_str(), static_cast<d3d9::UINT>(source.size()), nullptr, nullptr, entryPoint,
                                profile, d3d9::D3DXSHADER_DEBUG, &code, &messages, &constants);
    const std::wstring text = MessageText(messages);
    ReleaseObject(messages);
    if (result != d3d9::D3D_OK || code == nullptr)
    {
        // The compiler's messages are what tells a broken source apart.
        OB_LOG_BLOCK(L"Shader '%s' (%s) did not compile:\n%s\n", base::ToWide(entryPoint, base::ENCODING_ANSI),
                     base::ToWide(profile, base::ENCODING_ANSI), text);
        ReleaseObject(code);
        ReleaseObject(constants);
        return OB_FAIL;
    }
    if (!text.empty())
        OB_LOG_BLOCK(L"%s\n", text);
    return OB_OK;
}

} // namespace render
