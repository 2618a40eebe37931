#pragma once

namespace render
{

/// The HLSL texts of one of the renderer's built-in programs: a vertex shader with the entry
/// point "vertex_shader" and the constant "float4x4 Proj", and a pixel shader with the entry
/// point "pixel_shader" (the textured ones sample "TextureSampler").
struct ShaderSourceDX9
{
    const char* vertex; ///< vertex shader text
    const char* pixel;  ///< pixel shader text

    /// Geometry (SVertexGeom): position (x, y, z, 1) × Proj; the output is the vertex colour.
    static const ShaderSourceDX9& Geom();
    /// Textured multiply (SVertex2D): position × Proj; the output is colour × texture.
    static const ShaderSourceDX9& TexturedMult();
    /// Textured tint (SVertex2D): rgb = texture × specular blue + colour × specular green;
    /// alpha = texture alpha × colour alpha.
    static const ShaderSourceDX9& TexturedTint();
};

} // namespace render
