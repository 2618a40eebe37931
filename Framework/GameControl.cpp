#include "Framework/GameControl.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/ImageLayer.h"

#include <cmath>

namespace gui
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameControl::GameControl() = default;

GameControl::~GameControl()
{
    for (std::size_t i = 0; i < mItemCount; ++i)
    {
        layer::ImageLayer* item = mItems[i];
        mItems[i] = nullptr;
        layer::Layer::RemoveFromParent(item);
        delete item;
    }
}

// ---------------------------------------------------------------------------------------------
// Items

OBResultEnum GameControl::AddItem(std::size_t index, const std::wstring& name, layer::ImageLayer** out)
{
    if (name.empty())
        return OB_OK;
    if (index >= mItemCount)
    {
        OB_LOG(L"A control has no item slot %d for '%s'\n", static_cast<int>(index), name);
        return OB_FAIL;
    }
    if (mItems[index] != nullptr)
    {
        OB_LOG(L"The item slot %d of a control is taken; '%s' is not put there\n", static_cast<int>(index), name);
        return OB_FAIL;
    }
    base::Rect rect;
    layer::ImageLayer* item = nullptr;
    if (OBResultEnum result = CreateImageLayer(name, rect, item); result != OB_OK)
        return result;
    mItems[index] = item;
    if (mHasBounds)
        base::Rect::Union(mBounds, rect, mBounds);
    else
        mBounds = rect;
    mHasBounds = true;
    if (out != nullptr)
        *out = item;
    return OB_OK;
}

void GameControl::CenterPivot()
{
    if (!mHasBounds)
        return;
    const math::Vector3 centre(std::floor(static_cast<float>(mBounds.x) + static_cast<float>(mBounds.w) * 0.5f),
                               std::floor(static_cast<float>(mBounds.y) + static_cast<float>(mBounds.h) * 0.5f), 0.0f);
    SetPosition(centre);
    for (std::size_t i = 0; i < mItemCount; ++i)
    {
        layer::ImageLayer* item = mItems[i];
        if (item == nullptr)
            continue;
        item->SetPosition(item->GetPosition() - centre);
        AddChild(item);
    }
}

void GameControl::SetItemTable(layer::ImageLayer** items, std::size_t count)
{
    mItems = items;
    mItemCount = items != nullptr ? count : 0;
}

} // namespace gui
