#pragma once

#include "Core/Base/Result.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/GraphicsFriend.h"

namespace render
{

class DrawParam;
class Image;
struct ParticleDrawInfo;

/// One particle effect of the particle library: started, interrupted and stopped through
/// SetState, advanced by the frame time and drawn through a drawing context as textured,
/// coloured quads (Graphics::DrawParticles). The particle system keeps one template per effect
/// and hands out copies of it (ParticleSystem::CreateEmitter), owned by whoever asked.
///
/// This class and ParticleSystem are the engine's wrappers of the particle library: the only
/// code that calls it. The emitter is bound to the context of its last draw.
class ParticleEmitter : public GraphicsFriend
{
public:
    /// The emitter's states; callers read them to learn that an effect has ended.
    enum State
    {
        STATE_STOPPED = 0,     ///< not playing; nothing is drawn
        STATE_PLAYING = 1,     ///< emitting and drawn
        STATE_INTERRUPTED = 2, ///< emits nothing more; stops once its particles have died
    };

    /// Owns the library emitter handle, stopped. Handle 0 is no emitter: it stays stopped and
    /// draws nothing.
    explicit ParticleEmitter(int handle = 0);
    /// Releases the library emitter.
    ~ParticleEmitter();
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    /// Moves to state (a State): playing starts the effect (restarting a stopped one, letting an
    /// interrupted one emit again), interrupting lets its particles die out, stopping clears
    /// them (an interrupted emitter stops without clearing). The current state and any other
    /// value change nothing; another value is logged.
    void SetState(int state);
    /// Advances a playing or interrupted effect by dt seconds (in interpolation mode; otherwise
    /// by the library's own step); a finished effect becomes stopped.
    void Update(double dt);
    /// Moves the effect to (x, y); mode (the library's position mode) says whether the living
    /// particles move along.
    void SetPosition(float x, float y, int mode);
    /// The effect's position.
    math::Vector2 GetPosition() const;
    /// Sets the library's loop mode: 1 and 2 as given, every other value as 0 (play once).
    void SetLoopMode(int mode);
    /// Sets the library's random mode.
    void SetRandomMode(int mode);
    /// Draws the particles through graphics: the lists of the library's picture, each with its
    /// atlas image and blend mode, after performing's transform (when given) and the context's.
    /// A stopped emitter, or one outside its interval, draws nothing. info (when given) gets the
    /// particles drawn and its boxes their extent. The context's blend mode is kept on every
    /// path. A list whose atlas image is missing is skipped. Returns the first failing step.
    OBResultEnum Draw(Graphics* graphics, DrawParam* performing, ParticleDrawInfo* info);

    /// The current state (a State).
    int GetState() const { return mState; }
    /// The library emitter handle; 0 for none.
    int GetHandle() const { return mHandle; }

private:
    void Play();
    void Interrupt();
    void Stop();
    OBResultEnum DrawList(int count, Image* atlas, bool additive, DrawParam* performing, ParticleDrawInfo* info);
    Image* FindAtlas(int index);

    int mHandle;
    int mState = STATE_STOPPED;
    bool mMissingAtlasLogged = false;
};

} // namespace render
