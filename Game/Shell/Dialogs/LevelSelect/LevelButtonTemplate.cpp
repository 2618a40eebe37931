#include "Game/Shell/Dialogs/LevelSelect/LevelButtonTemplate.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"

#include <cmath>

namespace
{

/// The element names of the parts, in the order of LevelButtonTemplate::Part.
constexpr const wchar_t* kNames[LevelButtonTemplate::PART_COUNT] = {
    L"level/in",        L"level/ac",    L"level/sh",    L"level/locked", L"level/lock",
    L"level/star_back", L"level/star1", L"level/star2", L"level/star3",
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LevelButtonTemplate::LevelButtonTemplate() = default;

LevelButtonTemplate::~LevelButtonTemplate() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum LevelButtonTemplate::Load(file::ImageContainer* folder, render::Render* render)
{
    Clear();
    if (render == nullptr)
    {
        OB_LOG(L"The level buttons' pictures cannot be made: there is no render\n");
        return OB_FAIL;
    }
    std::array<base::Rect, PART_COUNT> places;
    for (int part = 0; part < PART_COUNT; ++part)
    {
        base::ImageInfo info;
        if (render->CreateImage(kNames[part], folder, mParts[part].image, &info) != OB_OK ||
            mParts[part].image == nullptr)
        {
            OB_LOG(L"The level buttons' picture '%s' cannot be made; the level select has no buttons\n", kNames[part]);
            Clear();
            return OB_FAIL;
        }
        places[part] = info.rect;
    }
    // The pivot is the middle of the normal look, on a whole pixel; every picture keeps its
    // place around it.
    const base::Rect& normal = places[PART_NORMAL];
    mPivot = math::Vector3(std::floor(static_cast<float>(normal.w) * 0.5f + static_cast<float>(normal.x)),
                           std::floor(static_cast<float>(normal.h) * 0.5f + static_cast<float>(normal.y)), 0.0f);
    for (int part = 0; part < PART_COUNT; ++part)
    {
        mParts[part].offset = math::Vector3(static_cast<float>(places[part].x) - mPivot.x,
                                            static_cast<float>(places[part].y) - mPivot.y, 0.0f);
    }
    mLoaded = true;
    return OB_OK;
}

void LevelButtonTemplate::Clear()
{
    for (Picture& picture : mParts)
    {
        picture.image.reset();
        picture.offset = math::Vector3();
    }
    mPivot = math::Vector3();
    mLoaded = false;
}

std::unique_ptr<layer::ImageLayer> LevelButtonTemplate::MakeLayer(Part part) const
{
    auto made = std::make_unique<layer::ImageLayer>();
    made->SetImage(mParts[part].image.get(), false);
    made->SetPosition(mParts[part].offset);
    return made;
}

unsigned LevelButtonTemplate::GetHeight(Part part) const
{
    return mParts[part].image != nullptr ? mParts[part].image->GetHeight() : 0u;
}

const wchar_t* LevelButtonTemplate::GetName(Part part)
{
    return kNames[part];
}
