#include "Game/Match3/Effects/MoviesController.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Random.h"
#include "Core/Resource/Resource.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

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
    auto* movie = new layer::SceneLWLayer();
    if (!scene || !scene->IsLoaded() || movie->SetAnimData(scene) != OB_OK)
    {
        movie->DeleteChildren(true);
        delete movie;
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
    MovieRecord record;
    record.layer = movie;
    record.hasOwnEnd = true;
    record.endTime = start + duration;
    mRecords.push_back(record);
    AddChild(movie);
    if (out != nullptr)
        *out = movie;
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
    layer::SceneLWLayer* movie = mRecords[index].layer;
    mRecords.erase(mRecords.begin() + static_cast<std::ptrdiff_t>(index));
    movie->DeleteChildren(true);
    RemoveChild(movie);
    delete movie;
}
