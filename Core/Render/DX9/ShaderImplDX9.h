#pragma once

#include "Core/Render/ShaderImpl.h"
#include "Platform/D3D9/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace d3d9
{
class ID3DXBuffer;
class ID3DXConstantTable;
class IDirect3DDevice9;
class IDirect3DPixelShader9;
class IDirect3DTexture9;
class IDirect3DVertexShader9;
} // namespace d3d9

namespace render
{

class Texture;

/// A program on the Direct3D 9 device: a vertex and a pixel shader compiled from HLSL sources
/// (entry points "vertex_shader" for vs_1_1 and "pixel_shader" for ps_2_0) with the constant
/// tables through which its variables reach the device. Compiled shaders survive a device loss;
/// a reset or another program taking the device's constants flags every variable, so that all
/// values are sent again.
class ShaderImplDX9 : public ShaderImpl
{
public:
    /// The Direct3D texture behind a texture of this backend; null for none.
    using DeviceTextureOf = d3d9::IDirect3DTexture9* (*)(Texture* texture);

    /// An empty program of render on device (not owned); textureOf finds the device texture of
    /// the textures its samplers are given.
    ShaderImplDX9(Render* render, d3d9::IDirect3DDevice9* device, DeviceTextureOf textureOf);
    /// Releases the shaders and the constant tables.
    ~ShaderImplDX9() override;

    /// out := a new program compiled from the two sources; on failure nothing is handed out
    /// and the failure is returned. The backend's program factories use it.
    static OBResultEnum Make(Render* render, d3d9::IDirect3DDevice9* device, DeviceTextureOf textureOf,
                             const std::string& vertexSource, const std::string& pixelSource,
                             std::unique_ptr<ShaderImpl>& out);

    /// Keeps both sources and compiles the vertex shader, then the pixel shader. OB_FAIL without
    /// a device or when a stage fails.
    OBResultEnum Create(const std::string& vertexSource, const std::string& pixelSource);
    /// Compiles source's "vertex_shader" for vs_1_1 and creates the device's vertex shader.
    /// The compiler's messages go to the log, in a block.
    OBResultEnum CreateVertexShader(const std::string& source);
    /// Compiles source's "pixel_shader" for ps_2_0 and creates the device's pixel shader.
    /// The compiler's messages go to the log, in a block.
    OBResultEnum CreatePixelShader(const std::string& source);

    /// Flags every variable. Returns OB_OK.
    OBResultEnum OnResetDevice() override;
    /// Nothing to drop: compiled shaders survive. Returns OB_OK.
    OBResultEnum OnLostDevice() override;
    /// Nothing to do. Returns OB_OK.
    OBResultEnum OnBind() override;
    /// Flags every variable: the next program overwrites the shared constant registers.
    OBResultEnum OnUnbind() override;
    /// A constant of the vertex (0) or pixel (1) stage's table; made even when the stage has no
    /// such constant, which makes every set of it fail.
    std::unique_ptr<ShaderScalarVariableImpl> CreateScalarVariable(const std::string& name, int stage) override;
    /// The pixel stage's sampler called name; null when the stage has none.
    std::unique_ptr<ShaderTextureVariableImpl> CreateTextureVariable(const std::string& name) override;

    /// The device the program runs on.
    d3d9::IDirect3DDevice9* GetDevice() const { return mDevice; }
    /// How the samplers find device textures.
    DeviceTextureOf GetDeviceTextureOf() const { return mTextureOf; }
    /// The vertex shader; null before CreateVertexShader succeeded.
    d3d9::IDirect3DVertexShader9* GetVertexShader() const { return mVertexShader; }
    /// The pixel shader; null before CreatePixelShader succeeded.
    d3d9::IDirect3DPixelShader9* GetPixelShader() const { return mPixelShader; }
    /// The vertex stage's constants; null before compilation.
    d3d9::ID3DXConstantTable* GetVertexConstants() const { return mVertexConstants; }
    /// The pixel stage's constants; null before compilation.
    d3d9::ID3DXConstantTable* GetPixelConstants() const { return mPixelConstants; }

private:
    /// Makes the device's shader of a stage from compiled code; returns the device's result.
    using CreateShader = std::function<d3d9::HRESULT(const d3d9::DWORD* code)>;

    OBResultEnum CreateStage(const std::string& source, const char* entryPoint, const char* profile,
                             d3d9::ID3DXConstantTable*& constants, const CreateShader& create);
    OBResultEnum Compile(const std::string& source, const char* entryPoint, const char* profile,
                         d3d9::ID3DXBuffer*& code, d3d9::ID3DXConstantTable*& constants);

    d3d9::IDirect3DDevice9* mDevice;
    DeviceTextureOf mTextureOf;
    d3d9::IDirect3DVertexShader9* mVertexShader = nullptr;
    d3d9::IDirect3DPixelShader9* mPixelShader = nullptr;
    d3d9::ID3DXConstantTable* mVertexConstants = nullptr;
    d3d9::ID3DXConstantTable* mPixelConstants = nullptr;
};

} // namespace render
