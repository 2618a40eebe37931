#include "Game/Shell/Dialogs/Level/SummaryQuestCell.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"
#include "Framework/LayoutLayers.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SummaryQuestCell::SummaryQuestCell(file::ImageContainer* layout, file::ImageContainer* icons, layer::Layer* parent,
                                   const LevelResult::Quest& quest)
    : QuestCell(layout, icons, parent, kSummaryCell, quest.kind), mComplete(quest.progress >= quest.target)
{
    if (!mComplete)
        return;
    gui::LayoutLayer<layer::ImageLayer> mark = gui::CreateImageLayer(layout, L"end/complete", GetCellLayer());
    mMark.Reset(mark.layer);
    const float width = mark.info != nullptr ? static_cast<float>(mark.info->rect.w) : 0.0f;
    const float height = mark.info != nullptr ? static_cast<float>(mark.info->rect.h) : 0.0f;
    mMark->SetPosition({GetWidth() - width, GetHeight() - height, 0.0f});
}

SummaryQuestCell::~SummaryQuestCell() = default;
