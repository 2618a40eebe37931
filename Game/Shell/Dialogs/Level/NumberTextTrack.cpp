#include "Game/Shell/Dialogs/Level/NumberTextTrack.h"

#include "Core/Layer/TextLayer.h"

#include <cmath>
#include <string>

// ---------------------------------------------------------------------------------------------
// Construction

NumberTextTrack::NumberTextTrack(layer::TextLayer* layer) : mLayer(layer)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool NumberTextTrack::Update(float dt)
{
    if (!mActive || IsDone())
        return false;
    mValue = mAnimation->Evaluate(dt);
    if (mLayer != nullptr)
        mLayer->SetText(std::to_wstring(static_cast<long long>(std::trunc(mValue))));
    return true;
}
