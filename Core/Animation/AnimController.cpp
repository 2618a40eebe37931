#include "Core/Animation/AnimController.h"

#include "Core/Animation/Anim.h"
#include "Core/Animation/TimeController.h"

#include <utility>

namespace animation
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

AnimController::AnimController(TimeController* time) : mTime(time)
{
}

AnimController::~AnimController() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

void AnimController::Add(std::unique_ptr<Anim> anim)
{
    mAnims.push_back(std::move(anim));
}

OBResultEnum AnimController::Apply()
{
    const float time = mTime->GetTime();
    for (const auto& anim : mAnims)
    {
        const OBResultEnum result = anim->Apply(time);
        if (result != OB_OK)
            return result;
    }
    return OB_OK;
}

void AnimController::DeleteAnims()
{
    mAnims.clear();
}

} // namespace animation
