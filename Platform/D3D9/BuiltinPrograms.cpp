#include "Platform/D3D9/BuiltinPrograms.h"

#include <cctype>
#include <string>

namespace d3d9
{

namespace
{

// ---------------------------------------------------------------------------------------------
// HLSL texts

constexpr const char* kGeometryVertexHlsl = R"(float4x4 Proj;

struct VS_INPUT
{
    float3 position : POSITION;
    float4 color : COLOR0;
};

struct VS_OUTPUT
{
    float4 position : POSITION;
    float4 color : COLOR0;
};

VS_OUTPUT vertex_shader(VS_INPUT input)
{
    VS_OUTPUT output;
    output.position = mul(float4(input.position, 1.0), Proj);
    output.color = input.color;
    return output;
}
)";

constexpr const char* kGeometryPixelHlsl = R"(float4 pixel_shader(float4 color : COLOR0) : COLOR0
{
    return color;
}
)";

// The two textured programs read the same vertex (SVertex2D).
constexpr const char* kTexturedVertexInputHlsl = R"(float4x4 Proj;

struct VS_INPUT
{
    float4 position : POSITION;
    float4 color : COLOR0;
    float4 specular : COLOR1;
    float2 texcoord : TEXCOORD0;
};
)";

constexpr const char* kTexturedMultiplyVertexBodyHlsl = R"(
struct VS_OUTPUT
{
    float4 position : POSITION;
    float4 color : COLOR0;
    float2 texcoord : TEXCOORD0;
};

VS_OUTPUT vertex_shader(VS_INPUT input)
{
    VS_OUTPUT output;
    output.position = mul(input.position, Proj);
    output.color = input.color;
    output.texcoord = input.texcoord;
    return output;
}
)";

constexpr const char* kTextureSamplerHlsl = R"(texture g_MeshTexture;

sampler TextureSampler = sampler_state
{
    Texture = <g_MeshTexture>;
    MipFilter = LINEAR;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
};
)";

constexpr const char* kTexturedMultiplyPixelBodyHlsl = R"(
float4 pixel_shader(float4 color : COLOR0, float2 texcoord : TEXCOORD0) : COLOR0
{
    return color * tex2D(TextureSampler, texcoord);
}
)";

constexpr const char* kTexturedTintVertexBodyHlsl = R"(
struct VS_OUTPUT
{
    float4 position : POSITION;
    float4 color : COLOR0;
    float2 texcoord : TEXCOORD0;
    float2 tint : TEXCOORD1;
};

VS_OUTPUT vertex_shader(VS_INPUT input)
{
    VS_OUTPUT output;
    output.position = mul(input.position, Proj);
    output.color = input.color;
    output.texcoord = input.texcoord;
    output.tint = float2(input.specular.g, input.specular.b);
    return output;
}
)";

constexpr const char* kTexturedTintPixelBodyHlsl = R"(
float4 pixel_shader(float4 color : COLOR0, float2 texcoord : TEXCOORD0, float2 tint : TEXCOORD1) : COLOR0
{
    float4 texel = tex2D(TextureSampler, texcoord);
    return float4(texel.rgb * tint.y + color.rgb * tint.x, texel.a * color.a);
}
)";

// ---------------------------------------------------------------------------------------------
// GLSL texts

// Every vertex stage starts with this prelude and ends in DeviceClip, which keeps this device's conventions: "Proj"
// sits in the constant registers c0..c3 as the constant table writes it (one column per register, so a row vector times
// the matrix is four dot products); pixel centres lie on integer coordinates (shifted by half a pixel right and towards
// the top row: TargetClip.x = 1 / viewport width, TargetClip.y = ±1 / viewport height in clip units); the top row lands
// where the target keeps it: first in the memory of a texture target (y flipped, TargetClip.z = -1), so that render
// targets read back upright, and at the top of the window's framebuffer (TargetClip.z = 1); depth 0..1 maps to
// OpenGL's -1..1.
constexpr const char* kVertexPreludeGlsl = R"(#version 330 core
uniform vec4 VertexConstants[4];
uniform vec3 TargetClip;

vec4 MulProj(vec4 p)
{
    return vec4(dot(p, VertexConstants[0]), dot(p, VertexConstants[1]), dot(p, VertexConstants[2]),
                dot(p, VertexConstants[3]));
}

vec4 DeviceClip(vec4 c)
{
    return vec4(c.x + c.w * TargetClip.x, c.y * TargetClip.z + c.w * TargetClip.y, 2.0 * c.z - c.w, c.w);
}
)";

constexpr const char* kGeometryVertexBodyGlsl = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 2) in vec4 inColor;
out vec4 vColor;

void main()
{
    gl_Position = DeviceClip(MulProj(vec4(inPosition, 1.0)));
    vColor = inColor;
}
)";

constexpr const char* kGeometryPixelGlsl = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;

void main()
{
    outColor = vColor;
}
)";

constexpr const char* kTexturedMultiplyVertexBodyGlsl = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 2) in vec4 inColor;
layout(location = 4) in vec2 inTexCoord;
out vec4 vColor;
out vec2 vTexCoord;
#ifdef LAYERED
layout(location = 15) in float inLayer;
flat out float vLayer;
#endif

void main()
{
    gl_Position = DeviceClip(MulProj(inPosition));
    vColor = inColor;
    vTexCoord = inTexCoord;
#ifdef LAYERED
    vLayer = inLayer;
#endif
}
)";

// The textured pixel stages read their texture through Sample: a 2D texture, or in the layered
// variant the layer of an array texture that the vertex stage passes on.
constexpr const char* kTexturePixelPreludeGlsl = R"(#version 330 core
#ifdef LAYERED
uniform sampler2DArray TextureSampler;
flat in float vLayer;
vec4 Sample(vec2 texCoord)
{
    return texture(TextureSampler, vec3(texCoord, vLayer));
}
#else
uniform sampler2D TextureSampler;
vec4 Sample(vec2 texCoord)
{
    return texture(TextureSampler, texCoord);
}
#endif
)";

constexpr const char* kTexturedMultiplyPixelBodyGlsl = R"(
in vec4 vColor;
in vec2 vTexCoord;
out vec4 outColor;

void main()
{
    outColor = vColor * Sample(vTexCoord);
}
)";

constexpr const char* kTexturedTintVertexBodyGlsl = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSpecular;
layout(location = 4) in vec2 inTexCoord;
out vec4 vColor;
out vec2 vTexCoord;
#ifdef LAYERED
layout(location = 15) in float inLayer;
flat out float vLayer;
#endif
out vec2 vTint;

void main()
{
    gl_Position = DeviceClip(MulProj(inPosition));
    vColor = inColor;
    vTexCoord = inTexCoord;
#ifdef LAYERED
    vLayer = inLayer;
#endif
    vTint = vec2(inSpecular.g, inSpecular.b);
}
)";

constexpr const char* kTexturedTintPixelBodyGlsl = R"(
in vec4 vColor;
in vec2 vTexCoord;
in vec2 vTint;
out vec4 outColor;

void main()
{
    vec4 texel = Sample(vTexCoord);
    outColor = vec4(texel.rgb * vTint.y + vColor.rgb * vTint.x, texel.a * vColor.a);
}
)";

// ---------------------------------------------------------------------------------------------
// The table

const ShaderConstant kProj{"Proj", D3DXRS_FLOAT4, 0, 4};
const ShaderConstant kTextureSampler{"TextureSampler", D3DXRS_SAMPLER, 0, 1};

/// Index of a program's stage in the table: two stages per program, vertex first.
UINT ShaderIndex(BuiltinProgram program, ShaderStage stage)
{
    return static_cast<UINT>(program) * 2 + (stage == ShaderStage::Pixel ? 1 : 0);
}

/// The text without comments, white space and NULs.
std::string Normalise(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, "//") == 0)
        {
            const std::size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end;
            continue;
        }
        if (text.compare(i, 2, "/*") == 0)
        {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
            continue;
        }
        if (text[i] != '\0' && !std::isspace(static_cast<unsigned char>(text[i]))) // a length may count the NUL
            out.push_back(text[i]);
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

const char* BuiltinProgramSource(BuiltinProgram program, ShaderStage stage)
{
    return BuiltinShaders()[ShaderIndex(program, stage)].hlsl;
}

const std::vector<BuiltinShader>& BuiltinShaders()
{
    // The texts that share a part are joined once; the table points into them for the program's life.
    static const std::string texturedMultiplyVertexHlsl =
        std::string(kTexturedVertexInputHlsl) + kTexturedMultiplyVertexBodyHlsl;
    static const std::string texturedTintVertexHlsl =
        std::string(kTexturedVertexInputHlsl) + kTexturedTintVertexBodyHlsl;
    static const std::string texturedMultiplyPixelHlsl =
        std::string(kTextureSamplerHlsl) + kTexturedMultiplyPixelBodyHlsl;
    static const std::string texturedTintPixelHlsl = std::string(kTextureSamplerHlsl) + kTexturedTintPixelBodyHlsl;
    static const std::string geometryVertexGlsl = std::string(kVertexPreludeGlsl) + kGeometryVertexBodyGlsl;
    static const std::string texturedMultiplyVertexGlsl =
        std::string(kVertexPreludeGlsl) + kTexturedMultiplyVertexBodyGlsl;
    static const std::string texturedTintVertexGlsl = std::string(kVertexPreludeGlsl) + kTexturedTintVertexBodyGlsl;
    static const std::string texturedMultiplyPixelGlsl =
        std::string(kTexturePixelPreludeGlsl) + kTexturedMultiplyPixelBodyGlsl;
    static const std::string texturedTintPixelGlsl = std::string(kTexturePixelPreludeGlsl) + kTexturedTintPixelBodyGlsl;
    static const std::vector<BuiltinShader> shaders{
        {0,
         ShaderStage::Vertex,
         "vertex_shader",
         kGeometryVertexHlsl,
         geometryVertexGlsl.c_str(),
         {kProj},
         3,
         false,
         true},
        {1, ShaderStage::Pixel, "pixel_shader", kGeometryPixelHlsl, kGeometryPixelGlsl, {}, -1, false, false, true},
        {2,
         ShaderStage::Vertex,
         "vertex_shader",
         texturedMultiplyVertexHlsl.c_str(),
         texturedMultiplyVertexGlsl.c_str(),
         {kProj},
         3,
         true,
         true},
        {3,
         ShaderStage::Pixel,
         "pixel_shader",
         texturedMultiplyPixelHlsl.c_str(),
         texturedMultiplyPixelGlsl.c_str(),
         {kTextureSampler},
         -1,
         false,
         false,
         true},
        {4,
         ShaderStage::Vertex,
         "vertex_shader",
         texturedTintVertexHlsl.c_str(),
         texturedTintVertexGlsl.c_str(),
         {kProj},
         3,
         true,
         true},
        {5,
         ShaderStage::Pixel,
         "pixel_shader",
         texturedTintPixelHlsl.c_str(),
         texturedTintPixelGlsl.c_str(),
         {kTextureSampler},
         -1,
         false,
         false,
         true},
    };
    return shaders;
}

std::string VariantGlsl(const BuiltinShader& shader, unsigned variant)
{
    std::string text = (variant & kScreenLinear) != 0 ? ScreenLinearGlsl(shader) : std::string(shader.glsl);
    if ((variant & kLayered) != 0)
        text.insert(text.find('\n') + 1, "#define LAYERED\n"); // after the version line
    return text;
}

std::string ScreenLinearGlsl(const BuiltinShader& shader)
{
    // The stages declare one value a line: "out ..." in vertex stages, "in ..." in pixel stages
    // (whose "out" is the colour, which is not interpolated).
    const std::string_view declaration = shader.stage == ShaderStage::Vertex ? "\nout " : "\nin ";
    std::string text = shader.glsl;
    for (std::size_t at = text.find(declaration); at != std::string::npos; at = text.find(declaration, at + 1))
        text.insert(at + 1, "noperspective ");
    return text;
}

const BuiltinShader* FindBuiltinShader(std::string_view source, std::string_view entryPoint, ShaderStage stage)
{
    const std::string wanted = Normalise(source);
    for (const BuiltinShader& shader : BuiltinShaders())
    {
        if (shader.stage == stage && entryPoint == shader.entryPoint && Normalise(shader.hlsl) == wanted)
            return &shader;
    }
    return nullptr;
}

} // namespace d3d9
