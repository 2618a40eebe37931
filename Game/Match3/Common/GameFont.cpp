#include "Game/Match3/Common/GameFont.h"

#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Render/BMFont.h"
#include "Core/Resource/ResourceManager.h"

#include <string>

layer::TextLayer* MakeCentredText(int size)
{
    const std::wstring name = L"data/font/" + std::to_wstring(size);
    auto* text = new layer::TextLayer(resource::ResourceManager::Instance()->Get<render::BMFont>(name), L"");
    text->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    return text;
}
