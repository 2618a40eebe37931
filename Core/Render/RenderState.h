#pragma once

namespace render
{

class IndexBufferImpl;
class ShaderImpl;
class Texture;
class VertexBufferImpl;

/// The state a draw runs with. The drawing context keeps one; the render keeps the one it wants
/// and the one the command stream last set, and records only their differences. The objects
/// are not owned.
struct RenderState
{
    Texture* target = nullptr;                ///< the target texture; null for the back buffer
    float viewportScaleX = 1.0f;              ///< device x = virtual x × scale x + offset x
    float viewportScaleY = 1.0f;              ///< device y = virtual y × scale y + offset y
    float viewportOffsetX = 0.0f;             ///< see viewportScaleX
    float viewportOffsetY = 0.0f;             ///< see viewportScaleY
    ShaderImpl* shader = nullptr;             ///< the shader program
    VertexBufferImpl* vertexBuffer = nullptr; ///< the vertex buffer
    IndexBufferImpl* indexBuffer = nullptr;   ///< the index buffer
    int blendMode = 0;                        ///< a BlendMode
    bool scissorEnable = false;               ///< clip to scissorRect
    float scissorRect[4] = {};                ///< x, y, width, height in virtual-screen units
    bool depthEnable = false;                 ///< test depth
    bool depthWrite = true;                   ///< write depth while testing it
};

} // namespace render
