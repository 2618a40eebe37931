#pragma once

// The renderer's three built-in shader programs. The shader compiler of this platform knows only
// these: it recognises their HLSL texts (ignoring comments and white space) and stands an
// equivalent GLSL program in for each stage.

#include "Platform/D3D9/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace d3d9
{

/// The renderer's built-in programs.
enum class BuiltinProgram
{
    Geometry,         ///< position and colour (SVertexGeom): output = colour
    TexturedMultiply, ///< 2D vertices: output = colour × texture
    TexturedTint,     ///< 2D vertices: texture and colour mixed by the specular's green and blue
};

/// The two stages of a program.
enum class ShaderStage
{
    Vertex,
    Pixel,
};

/// The HLSL text of one stage of a built-in program (entry points "vertex_shader", "pixel_shader").
const char* BuiltinProgramSource(BuiltinProgram program, ShaderStage stage);

/// Register sets of shader constants.
enum D3DXREGISTER_SET : DWORD
{
    D3DXRS_FLOAT4 = 2,
    D3DXRS_SAMPLER = 3,
};

/// A constant of a compiled stage: its name and registers.
struct ShaderConstant
{
    const char* name;
    D3DXREGISTER_SET registerSet;
    UINT registerIndex;
    UINT registerCount;
};

/// One compiled stage of a built-in program: what the compiler recognises and what it produces.
struct BuiltinShader
{
    UINT id; ///< its index in BuiltinShaders()
    ShaderStage stage;
    const char* entryPoint;
    const char* hlsl;
    const char* glsl; ///< GLSL 3.30 core text of the stage
    std::vector<ShaderConstant> constants;
    /// Vertex stages: the constant register whose dot product with the input position is the w
    /// of the position the stage puts out (its projection's last column); -1 when none is.
    int clipWRegister = -1;
    /// Vertex stages: whether the stage projects its position through "Proj" and hands the texture
    /// coordinates of TEXCOORD0 on unchanged (as the textured programs' stages do).
    bool passesTexCoord0 = false;
    /// Vertex stages: whether the stage hands the colour of COLOR0 on unchanged.
    bool passesColour0 = false;
    /// Pixel stages: whether the alpha the stage puts out is the alpha of COLOR0 times the alpha of
    /// the texture at sampler 0 (the colour's alone for a stage without it).
    bool alphaOfColour0AndTexture0 = false;
};

/// Every built-in stage, indexed by id.
const std::vector<BuiltinShader>& BuiltinShaders();

/// The stage's GLSL with its interpolated values declared noperspective: vertex outputs and pixel
/// inputs are interpolated linearly in screen space. That equals the usual perspective-correct
/// interpolation exactly when every vertex of a primitive leaves the vertex stage with the same w.
std::string ScreenLinearGlsl(const BuiltinShader& shader);

/// Variants of a stage's GLSL, as bits; a program's two stages are of one variant.
/// - kScreenLinear: values interpolated linearly in screen space (ScreenLinearGlsl).
/// - kLayered: the texture at sampler 0 is a layer of an array texture; the vertex stage passes
///   on the layer that every vertex reads at input 15 (GlState::kLayerInput).
inline constexpr unsigned kScreenLinear = 1;
inline constexpr unsigned kLayered = 2;
/// How many variants there are (every combination of the bits).
inline constexpr unsigned kVariants = 4;

/// The stage's GLSL of a variant (bits kScreenLinear, kLayered).
std::string VariantGlsl(const BuiltinShader& shader, unsigned variant);

/// The built-in stage whose HLSL equals source (comments, white space and NULs aside) with that
/// entry point and stage; null when there is none.
const BuiltinShader* FindBuiltinShader(std::string_view source, std::string_view entryPoint, ShaderStage stage);

} // namespace d3d9
