#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/Result.h"
#include "Core/Base/SharedPtr.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector2.h"
#include "Game/Match3/Common/LayerHolder.h"

#include <set>
#include <string>
#include <vector>

namespace layer
{
class ParticlesLayer;
}

/// A layer that plays particle effects by name: each effect gets a particles layer of its own,
/// a child of the controller, and is removed once it has ended (or, when timed, after its
/// duration). Callers keep the returned layer to reach its emitter while the effect plays.
///
/// An effect the particle system does not know is not played: the call fails, adds nothing,
/// and the name is logged the first time only.
class ParticlesController : public layer::Layer
{
public:
    /// Called with an effect's layer just before the layer is deleted.
    using FinishDelegate = base::SharedPtr<base::Delegate1<layer::ParticlesLayer*, void>>;
    /// One effect playing.
    struct EffectRecord
    {
        LayerHolder<layer::ParticlesLayer> layer; ///< a child of the controller
        bool timed = false;                       ///< ends after duration
        float duration = 0.0f;                    ///< seconds, for a timed effect
        bool removeAtEnd = false;                 ///< a timed effect is removed at its end (else interrupted)
        float elapsed = 0.0f;                     ///< seconds since it started
        FinishDelegate finish;                    ///< may be empty
    };

    /// No effect.
    ParticlesController();
    /// Deletes every effect's layer (without calling finish delegates).
    ~ParticlesController() override;

    /// Plays the effect name at position until it ends by itself; out (when given) receives its
    /// layer, or null on failure. OB_FAIL for a name the particle system does not know.
    OBResultEnum Spawn(const std::string& name, const math::Vector2& position, layer::ParticlesLayer** out);
    /// Spawn for a plain C string.
    OBResultEnum SpawnNamed(const char* name, const math::Vector2& position, layer::ParticlesLayer** out);
    /// As Spawn, the emitter first advanced by preAdvance seconds (when not 0); after duration
    /// seconds it is removed (removeAtEnd) or interrupted. finish is called when it goes.
    OBResultEnum SpawnTimed(const std::string& name, const math::Vector2& position, float preAdvance, float duration,
                            bool removeAtEnd, const FinishDelegate& finish, layer::ParticlesLayer** out);
    /// Advances every effect by dt seconds and removes those that ended; a timed effect removed
    /// at its end ends the walk for this frame. Returns OB_OK.
    OBResultEnum Update(float dt);

    /// The effects playing, in the order they started.
    const std::vector<EffectRecord>& GetRecords() const { return mRecords; }

private:
    /// Makes, places and starts the emitter of name in a new layer; holds nothing on failure.
    LayerHolder<layer::ParticlesLayer> Create(const std::string& name, const math::Vector2& position);
    /// Adds made as a child and record (with made as its layer) to the effects.
    void Keep(LayerHolder<layer::ParticlesLayer> made, EffectRecord record);
    /// Calls record index's delegate, deletes its layer and forgets it.
    void Remove(std::size_t index);

    std::vector<EffectRecord> mRecords;
    std::set<std::string> mReportedNames; ///< names whose failure was logged
};
