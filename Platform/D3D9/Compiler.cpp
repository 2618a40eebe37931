#include "Platform/D3D9/Compiler.h"

#include <cstring>
#include <string>
#include <string_view>

namespace d3d9
{

namespace
{

constexpr DWORD kCodeMagic = 0x4842424F; // "OBBH": a built-in stage follows
constexpr DWORD kCodeWords = 3;          // magic, stage, built-in id

/// Hands a text to the caller as a NUL-terminated message buffer.
void SetErrors(LPD3DXBUFFER* errors, const std::string& text)
{
    if (errors == nullptr)
        return;
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    *errors = new ID3DXBuffer(std::move(bytes));
}

/// Fails a compilation the way a compiler reports an error.
HRESULT Fail(LPD3DXBUFFER* errors, const std::string& message)
{
    SetErrors(errors, "memory(1,1): error X3000: " + message + "\n");
    return E_FAIL;
}

/// The stage a profile compiles for; false for an unknown profile.
bool StageOfProfile(std::string_view profile, ShaderStage& stage)
{
    if (profile.size() > 3 && profile.substr(0, 3) == "vs_")
        stage = ShaderStage::Vertex;
    else if (profile.size() > 3 && profile.substr(0, 3) == "ps_")
        stage = ShaderStage::Pixel;
    else
        return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

HRESULT D3DXCompileShader(const char* source, UINT sourceLength, const D3DXMACRO* defines, LPD3DXINCLUDE include,
                          const char* functionName, const char* profile, DWORD /*flags*/, LPD3DXBUFFER* shader,
                          LPD3DXBUFFER* errors, LPD3DXCONSTANTTABLE* constantTable)
{
    if (shader != nullptr)
        *shader = nullptr;
    if (errors != nullptr)
        *errors = nullptr;
    if (constantTable != nullptr)
        *constantTable = nullptr;
    if (source == nullptr || functionName == nullptr || profile == nullptr)
        return D3DERR_INVALIDCALL;
    if (defines != nullptr || include != nullptr)
        return Fail(errors, "preprocessor definitions and include handlers are not supported");

    ShaderStage stage = ShaderStage::Vertex;
    if (!StageOfProfile(profile, stage))
        return Fail(errors, std::string("invalid target '") + profile + "'");
    const BuiltinShader* found = FindBuiltinShader(std::string_view(source, sourceLength), functionName, stage);
    if (found == nullptr)
    {
        return Fail(errors, std::string("cannot compile entry point '") + functionName + "' for '" + profile +
                                "': only the renderer's built-in programs compile on this platform");
    }

    if (shader != nullptr)
    {
        const DWORD words[kCodeWords] = {kCodeMagic, static_cast<DWORD>(stage), found->id};
        std::vector<std::uint8_t> bytes(sizeof(words));
        std::memcpy(bytes.data(), words, sizeof(words));
        *shader = new ID3DXBuffer(std::move(bytes));
    }
    if (constantTable != nullptr)
        *constantTable = new ID3DXConstantTable(stage, found->constants);
    return D3D_OK;
}

const BuiltinShader* FindCompiledShader(const DWORD* code, ShaderStage stage)
{
    if (code == nullptr || code[0] != kCodeMagic || code[1] != static_cast<DWORD>(stage))
        return nullptr;
    const std::vector<BuiltinShader>& shaders = BuiltinShaders();
    if (code[2] >= shaders.size() || shaders[code[2]].stage != stage)
        return nullptr;
    return &shaders[code[2]];
}

} // namespace d3d9
