#include "Tests/Benchmark/Sprites/GlSprites.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstddef>
#include <iostream>

namespace bench
{

namespace
{

constexpr const char* kVertexShader = R"(#version 330 core
uniform vec2 Scale;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inTexCoord;
layout(location = 2) in vec4 inColour;
out vec2 vTexCoord;
out vec4 vColour;

void main()
{
    gl_Position = vec4(inPosition.x * Scale.x - 1.0, 1.0 - inPosition.y * Scale.y, 0.0, 1.0);
    vTexCoord = inTexCoord;
    vColour = inColour;
}
)";

constexpr const char* kPixelShader = R"(#version 330 core
uniform sampler2D Picture;
in vec2 vTexCoord;
in vec4 vColour;
out vec4 outColour;

void main()
{
    outColour = vColour * texture(Picture, vTexCoord);
}
)";

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

unsigned CompileStage(GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::cerr << "raw OpenGL: a shader does not compile: " << log << "\n";
    glDeleteShader(shader);
    return 0;
}

const void* ByteOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GlSprites::GlSprites()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::cerr << "raw OpenGL: " << SDL_GetError() << "\n";
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    mWindow = SDL_CreateWindow("raw OpenGL sprites", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_OPENGL);
    if (mWindow != nullptr)
        mContext = SDL_GL_CreateContext(mWindow);
    if (mContext == nullptr || !MakeCurrent())
    {
        std::cerr << "raw OpenGL: no OpenGL 3.3 core context: " << SDL_GetError() << "\n";
        return;
    }
    SDL_GL_SetSwapInterval(0);
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), ByteOffset(offsetof(Vertex, colour)));
    for (GLuint input = 0; input < 3; ++input)
        glEnableVertexAttribArray(input);
    MakeProgram();
}

GlSprites::~GlSprites()
{
    if (mContext != nullptr && MakeCurrent())
    {
        DropTextures();
        glDeleteProgram(mProgram);
        glDeleteBuffers(1, &mVertexBuffer);
        glDeleteBuffers(1, &mIndexBuffer);
        glDeleteVertexArrays(1, &mVertexArray);
    }
    if (mContext != nullptr)
        SDL_GL_DeleteContext(mContext);
    if (mWindow != nullptr)
        SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool GlSprites::Load(const SpriteScene& scene)
{
    if (!Started() || !MakeCurrent())
        return false;
    DropTextures();
    mSize = static_cast<float>(scene.Size());
    if (scene.Source() == PictureSource::Atlas)
    {
        const unsigned atlas = MakeTexture(scene.AtlasPixels());
        for (int index = 0; index < SpriteScene::kPictures; ++index)
        {
            const float u = 0.5f * static_cast<float>(index % 2);
            const float v = 0.5f * static_cast<float>(index / 2);
            mPictureTextures[index] = atlas;
            mTexCoords[index][0] = u;
            mTexCoords[index][1] = v;
            mTexCoords[index][2] = u + 0.5f;
            mTexCoords[index][3] = v + 0.5f;
        }
        if (atlas == 0)
            return false;
    }
    else
    {
        for (int index = 0; index < SpriteScene::kPictures; ++index)
        {
            mPictureTextures[index] = MakeTexture(scene.Picture(index));
            mTexCoords[index][0] = 0.0f;
            mTexCoords[index][1] = 0.0f;
            mTexCoords[index][2] = 1.0f;
            mTexCoords[index][3] = 1.0f;
            if (mPictureTextures[index] == 0)
                return false;
        }
    }
    // Quads: vertices 4q .. 4q + 3 as the triangles (0, 1, 2) and (0, 2, 3).
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(scene.Count()) * 6);
    for (std::uint32_t quad = 0; quad < static_cast<std::uint32_t>(scene.Count()); ++quad)
    {
        const std::uint32_t order[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i)
            indices[quad * 6 + i] = quad * 4 + order[i];
    }
    glBindVertexArray(mVertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    mVertices.resize(static_cast<std::size_t>(scene.Count()) * 4);
    return glGetError() == GL_NO_ERROR;
}

bool GlSprites::Frame(const std::vector<Sprite>& sprites, FrameTime& time)
{
    const Clock::time_point start = Clock::now();
    if (sprites.size() * 4 > mVertices.size() || !MakeCurrent())
        return false;
    FillVertices(sprites);
    const Clock::time_point filled = Clock::now();
    glViewport(0, 0, kWindowWidth, kWindowHeight);
    glClearColor(static_cast<float>((kBackground >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((kBackground >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(kBackground & 0xFF) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(mProgram);
    glUniform2f(mScaleLocation, 2.0f / kWindowWidth, 2.0f / kWindowHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * 4 * sizeof(Vertex)), mVertices.data(),
                 GL_STREAM_DRAW);
    DrawRuns(sprites);
    const Clock::time_point submitted = Clock::now();
    SDL_GL_SwapWindow(mWindow);
    glFinish();
    time.record = Milliseconds(start, filled);
    time.replay = Milliseconds(filled, submitted);
    time.present = Milliseconds(submitted, Clock::now());
    return glGetError() == GL_NO_ERROR;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool GlSprites::MakeCurrent() const
{
    return SDL_GL_GetCurrentContext() == mContext || SDL_GL_MakeCurrent(mWindow, mContext) == 0;
}

bool GlSprites::MakeProgram()
{
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, kVertexShader);
    const GLuint pixel = CompileStage(GL_FRAGMENT_SHADER, kPixelShader);
    if (vertex == 0 || pixel == 0)
        return false;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, pixel);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(pixel);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        std::cerr << "raw OpenGL: the program does not link\n";
        glDeleteProgram(program);
        return false;
    }
    mProgram = program;
    mScaleLocation = glGetUniformLocation(program, "Scale");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "Picture"), 0);
    return true;
}

void GlSprites::DropTextures()
{
    if (!mTextures.empty())
        glDeleteTextures(static_cast<GLsizei>(mTextures.size()), mTextures.data());
    mTextures.clear();
}

unsigned GlSprites::MakeTexture(const PicturePixels& pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size, pixels.size, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 pixels.values.data());
    if (glGetError() != GL_NO_ERROR)
    {
        std::cerr << "raw OpenGL: a texture cannot be made\n";
        glDeleteTextures(1, &texture);
        return 0;
    }
    mTextures.push_back(texture);
    return texture;
}

void GlSprites::FillVertices(const std::vector<Sprite>& sprites)
{
    Vertex* vertex = mVertices.data();
    for (const Sprite& sprite : sprites)
    {
        const float* uv = mTexCoords[sprite.picture];
        if (sprite.Turned())
        {
            float p[8];
            SpriteCorners(sprite, mSize, p);
            vertex[0] = {p[0], p[1], uv[0], uv[1], kWhite};
            vertex[1] = {p[2], p[3], uv[2], uv[1], kWhite};
            vertex[2] = {p[4], p[5], uv[2], uv[3], kWhite};
            vertex[3] = {p[6], p[7], uv[0], uv[3], kWhite};
        }
        else
        {
            const float x1 = sprite.x + mSize;
            const float y1 = sprite.y + mSize;
            vertex[0] = {sprite.x, sprite.y, uv[0], uv[1], kWhite};
            vertex[1] = {x1, sprite.y, uv[2], uv[1], kWhite};
            vertex[2] = {x1, y1, uv[2], uv[3], kWhite};
            vertex[3] = {sprite.x, y1, uv[0], uv[3], kWhite};
        }
        vertex += 4;
    }
}

void GlSprites::DrawRuns(const std::vector<Sprite>& sprites)
{
    mDraws = 0;
    std::size_t first = 0;
    while (first < sprites.size())
    {
        const unsigned texture = mPictureTextures[sprites[first].picture];
        std::size_t end = first + 1;
        while (end < sprites.size() && mPictureTextures[sprites[end].picture] == texture)
            ++end;
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_INT,
                       ByteOffset(first * 6 * sizeof(std::uint32_t)));
        ++mDraws;
        first = end;
    }
}

} // namespace bench
