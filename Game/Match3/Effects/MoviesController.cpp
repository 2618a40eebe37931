#include "Game/Match3/Effects/MoviesController.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Random.h"
#include "Core/Resource/Resource.h"

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

MoviesController::MoviesController() = default;

MoviesController::~MoviesController()
{
    while (!mRecords.empty())
        Remove(mRecords.size() - 1);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum MoviesController::Play(const resource::ResourcePtr& scene, float duration, bool randomStart,
                                    layer::SceneLWLayer** out)
{
    if (out != nullptr)
        *out = nullptr;
    LayerHolder<layer::SceneLWLayer> movie = LayerHolder<layer::SceneLWLayer>::Make();
    if (!scene || !scene->IsLoaded() || movie->SetAnimData(scene) != OB_OK)
    {
        movie->DeleteChildren(true);
        const std::wstring name = scene ? scene->GetName() : L"(none)";
        if (mReportedNames.insert(name).second)
            OB_LOG(L"The scene '%s' cannot be played; it is left out\n", name);
        return OB_FAIL;
    }
    float start = movie->GetStartTime();
    if (randomStart)
    {
        const float end = movie->GetEndTime();
        start = math::RandomFloat(start, end - std::min(end - start, duration));
    }
    movie->SetTime(start);
    movie->SetPlaying(true);
    layer::SceneLWLayer* playing = movie.Get();
    MovieRecord record;
    record.layer = std::move(movie);
    record.hasOwnEnd = true;
    record.endTime = start + duration;
    mRecords.push_back(std::move(record));
    AddChild(playing);
    if (out != nullptr)
        *out = playing;
    return OB_OK;
}

OBResultEnum MoviesController::Update(float dt)
{
    OBResultEnum result = OB_OK;
    std::size_t i = 0;
    while (i < mRecords.size())
    {
        const MovieRecord& record = mRecords[i];
        if (const OBResultEnum updated = record.layer->Update(dt); updated != OB_OK && result == OB_OK)
            result = updated;
        const float end = record.hasOwnEnd ? record.endTime : record.layer->GetEndTime();
        if (end <= record.layer->GetTime())
            Remove(i);
        else
            ++i;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void MoviesController::Remove(std::size_t index)
{
    mRecords[index].layer->DeleteChildren(true);
    mRecords.erase(mRecords.begin() + static_cast<std::ptrdiff_t>(index));
}
