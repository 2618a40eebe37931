#include "Game/Shell/Dialogs/Level/QuestCell.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Render/TextLayout.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/Level/QuestIcon.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <utility>

namespace
{

constexpr int kCountFont = 32;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

QuestCell::QuestCell(file::ImageContainer* layout, file::ImageContainer* icons, layer::Layer* parent,
                     const std::wstring& element, int kind)
{
    gui::LayoutLayer<layer::ImageLayer> cell = gui::CreateImageLayer(layout, element, parent);
    mCell.Reset(cell.layer);
    mCellInfo = std::move(cell.info);

    // The icon's place in its layout is its place in the cell.
    gui::LayoutLayer<layer::ImageLayer> icon = GetQuestIcon(icons, kind);
    mIcon.Reset(icon.layer);
    if (mIcon.Get() != nullptr)
        mCell->AddChild(mIcon.Get());

    mCount.Reset(gui::CreateTextLayer(layout, element, std::wstring(), mCell.Get()).layer);
    mCount->SetFont(GetShellFont(kCountFont));
    render::TextLayout centred = mCount->GetLayout();
    centred.lineAlign = 2;
    mCount->SetLayout(centred);
    mCount->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    mCount->SetPosition({GetWidth() * 0.5f, GetHeight() * 3.0f * 0.25f, 0.0f});

    mCell->SetAlpha(0.0f);
}

QuestCell::~QuestCell() = default;

// ---------------------------------------------------------------------------------------------
// Protected helpers

float QuestCell::GetWidth() const
{
    return mCellInfo != nullptr ? static_cast<float>(mCellInfo->rect.w) : 0.0f;
}

float QuestCell::GetHeight() const
{
    return mCellInfo != nullptr ? static_cast<float>(mCellInfo->rect.h) : 0.0f;
}
