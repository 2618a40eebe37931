#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Resource/ResourcePtr.h"
#include "Game/Match3/Common/LayerHolder.h"

#include <set>
#include <string>
#include <vector>

namespace layer
{
class SceneLWLayer;
}

/// A layer that plays scene movies for a given time: each movie is a scene layer, a child of
/// the controller, advanced every frame and removed once its time is up (or the scene's end is
/// reached). A scene that cannot be played adds nothing; its name is logged the first time only.
class MoviesController : public layer::Layer
{
public:
    /// One movie playing.
    struct MovieRecord
    {
        LayerHolder<layer::SceneLWLayer> layer; ///< a child of the controller
        bool hasOwnEnd = false;                 ///< ends at endTime rather than the scene's end
        float endTime = 0.0f;                   ///< scene time of its end
    };

    /// No movie.
    MoviesController();
    /// Deletes every movie's layer with its object layers.
    ~MoviesController() override;

    /// Plays scene (a loaded animation::AnimData) for duration seconds, from the scene's start
    /// or, with randomStart, from a random time that leaves duration seconds before the end;
    /// out (when given) receives the scene layer, or null on failure.
    OBResultEnum Play(const resource::ResourcePtr& scene, float duration, bool randomStart, layer::SceneLWLayer** out);
    /// Advances every movie by dt seconds and removes those whose end is reached. The first
    /// failure of a scene layer is returned, after every movie was advanced.
    OBResultEnum Update(float dt);

    /// The movies playing, in the order they started.
    const std::vector<MovieRecord>& GetRecords() const { return mRecords; }

private:
    /// Deletes the layer of record index with its object layers and forgets it.
    void Remove(std::size_t index);

    std::vector<MovieRecord> mRecords;
    std::set<std::wstring> mReportedNames; ///< scenes whose failure was logged
};
