#pragma once

// The shader compiler of this platform: it compiles the renderer's built-in programs
// (BuiltinPrograms.h) and nothing else.

#include "Platform/D3D9/BuiltinPrograms.h"
#include "Platform/D3D9/ID3DXBuffer.h"
#include "Platform/D3D9/ID3DXConstantTable.h"

namespace d3d9
{

/// A preprocessor definition; only an empty list (null) is accepted.
struct D3DXMACRO;

/// An include handler; only null is accepted.
class ID3DXInclude;
using LPD3DXINCLUDE = ID3DXInclude*;

/// Compiles with debug information (accepted; changes nothing).
constexpr DWORD D3DXSHADER_DEBUG = 1;

/// Compiles the function of the source for the profile ("vs_*" or "ps_*"). A built-in program's
/// stage yields its code (for CreateVertexShader or CreatePixelShader) and its constant table;
/// any other source, entry point or profile fails with E_FAIL and the compiler's error text in
/// errors. Every out pointer may be null.
HRESULT D3DXCompileShader(const char* source, UINT sourceLength, const D3DXMACRO* defines, LPD3DXINCLUDE include,
                          const char* functionName, const char* profile, DWORD flags, LPD3DXBUFFER* shader,
                          LPD3DXBUFFER* errors, LPD3DXCONSTANTTABLE* constantTable);

/// The built-in stage that compiled code of the stage names; null for anything else.
const BuiltinShader* FindCompiledShader(const DWORD* code, ShaderStage stage);

} // namespace d3d9
