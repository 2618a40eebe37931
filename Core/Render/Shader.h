#pragma once

#include "Core/Base/NoCopy.h"

#include <memory>

namespace render
{

class Render;
class ShaderImpl;

/// A shader the drawing code draws with: the engine-side owner of one compiled program.
class Shader : public base::NoCopy
{
public:
    /// Takes ownership of program, compiled by render.
    Shader(std::unique_ptr<ShaderImpl> program, Render* render);
    /// Deletes the program.
    virtual ~Shader();

    /// The compiled program.
    ShaderImpl* GetImpl() const { return mProgram.get(); }
    /// The render that compiled the program.
    Render* GetRender() const { return mRender; }

private:
    Render* mRender;
    std::unique_ptr<ShaderImpl> mProgram;
};

} // namespace render
