#include "Core/Render/DX9/ShaderSourceDX9.h"

#include <string>

namespace render
{

namespace
{

constexpr const char* kGeomVertex = R"(float4x4 Proj;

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

constexpr const char* kGeomPixel = R"(float4 pixel_shader(float4 color : COLOR0) : COLOR0
{
    return color;
}
)";

// The two textured programs read the same vertex (SVertex2D) and sample the same way.
constexpr const char* kTexturedVertexInput = R"(float4x4 Proj;

struct VS_INPUT
{
    float4 position : POSITION;
    float4 color : COLOR0;
    float4 specular : COLOR1;
    float2 texcoord : TEXCOORD0;
};
)";

constexpr const char* kTextureSampler = R"(texture g_MeshTexture;

sampler TextureSampler = sampler_state
{
    Texture = <g_MeshTexture>;
    MipFilter = LINEAR;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
};
)";

constexpr const char* kTexturedMultVertexBody = R"(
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

constexpr const char* kTexturedMultPixelBody = R"(
float4 pixel_shader(float4 color : COLOR0, float2 texcoord : TEXCOORD0) : COLOR0
{
    return color * tex2D(TextureSampler, texcoord);
}
)";

// The specular colour carries the weights: green for the vertex colour, blue for the texture.
constexpr const char* kTexturedTintVertexBody = R"(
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

constexpr const char* kTexturedTintPixelBody = R"(
float4 pixel_shader(float4 color : COLOR0, float2 texcoord : TEXCOORD0, float2 tint : TEXCOORD1) : COLOR0
{
    float4 texel = tex2D(TextureSampler, texcoord);
    return float4(texel.rgb * tint.y + color.rgb * tint.x, texel.a * color.a);
}
)";

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

const ShaderSourceDX9& ShaderSourceDX9::Geom()
{
    static const ShaderSourceDX9 source{kGeomVertex, kGeomPixel};
    return source;
}

const ShaderSourceDX9& ShaderSourceDX9::TexturedMult()
{
    // The texts are joined once and kept for the program's life.
    static const std::string vertex = std::string(kTexturedVertexInput) + kTexturedMultVertexBody;
    static const std::string pixel = std::string(kTextureSampler) + kTexturedMultPixelBody;
    static const ShaderSourceDX9 source{vertex.c_str(), pixel.c_str()};
    return source;
}

const ShaderSourceDX9& ShaderSourceDX9::TexturedTint()
{
    static const std::string vertex = std::string(kTexturedVertexInput) + kTexturedTintVertexBody;
    static const std::string pixel = std::string(kTextureSampler) + kTexturedTintPixelBody;
    static const ShaderSourceDX9 source{vertex.c_str(), pixel.c_str()};
    return source;
}

} // namespace render
