#include "Game/Shell/Dialogs/Level/LevelDialog.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Render/TextLayout.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Level/CountingTextTrack.h"
#include "Game/Shell/Dialogs/Level/QuestCell.h"
#include "Game/Shell/Dialogs/Level/QuestCellFlyTrack.h"

#include <utility>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LevelDialog::LevelDialog() = default;

LevelDialog::~LevelDialog() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum LevelDialog::OnShown()
{
    if (OBResultEnum result = BrannicDialog::OnShown(); result != OB_OK)
        return result;
    for (const std::unique_ptr<QuestCellFlyTrack>& track : mFlyTracks)
        track->Activate();
    for (const std::unique_ptr<CountingTextTrack>& track : mCountingTracks)
        track->Activate();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Protected helpers

OBResultEnum LevelDialog::OpenLayouts()
{
    if (OBResultEnum result = Open(kLayout, this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    mIcons = file::FileManager::Instance()->OpenImageContainer(kIconLayout);
    if (mIcons == nullptr)
        OB_LOG(L"The dialog '%s' cannot open the quest icons '%s'; its quest cells have none\n",
               base::ToWide(GetName(), base::ENCODING_UTF8), std::wstring(kIconLayout));
    return OB_OK;
}

const base::Rect* LevelDialog::FindElement(const std::wstring& name) const
{
    const base::ImageInfo* info = GetFolder() != nullptr ? GetFolder()->GetImageInfo(name) : nullptr;
    if (info == nullptr)
    {
        OB_LOG(L"The dialog '%s' has no layout element '%s'; what it places there is left out\n",
               base::ToWide(GetName(), base::ENCODING_UTF8), name);
        return nullptr;
    }
    return &info->rect;
}

layer::ImageLayer* LevelDialog::AddPicture(const std::wstring& name)
{
    if (FindElement(name) == nullptr)
        return nullptr;
    // A picture that cannot be made is logged by the layout factory; its layer stays, empty.
    layer::ImageLayer* picture = gui::CreateImageLayer(GetFolder(), name, nullptr).layer;
    if (AddLayer(picture, MODE_NOT_HIT, nullptr) != OB_OK)
    {
        delete picture;
        return nullptr;
    }
    return picture;
}

layer::TextLayer* LevelDialog::AddLabel(const std::wstring& text, const resource::ResourcePtr& font, int horizontal,
                                        float x, float y, float wrap, layer::Layer* parent)
{
    auto label = std::make_unique<layer::TextLayer>(font, text);
    render::TextLayout layout = label->GetLayout();
    layout.lineAlign = horizontal;
    layout.maxWidth = wrap;
    label->SetLayout(layout);
    label->SetAlign(horizontal, render::ALIGN_VCENTER);
    label->SetPosition({x, y, 0.0f});
    if (AddLayer(label.get(), MODE_NOT_HIT, parent) != OB_OK)
        return nullptr;
    label->SnapToPixels();
    return label.release();
}

OBResultEnum LevelDialog::ShowMainMenu()
{
    GameFlow* flow = GameFlow::Current();
    if (flow == nullptr)
    {
        OB_LOG(L"There is no game to go back to the main menu with\n");
        return OB_FAIL;
    }
    return flow->ShowMainMenu(true, true) == 0 ? OB_OK : OB_FAIL;
}

bool LevelDialog::UpdateTracks(float dt, float& rating)
{
    bool done = true;
    for (const std::unique_ptr<QuestCellFlyTrack>& track : mFlyTracks)
    {
        track->Update(dt);
        done = done && track->IsDone();
    }
    rating = 0.0f;
    for (const std::unique_ptr<CountingTextTrack>& track : mCountingTracks)
    {
        track->Update(dt);
        rating += track->GetScaledValue();
        done = done && track->IsDone();
    }
    return done;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void LevelDialog::AddQuestCell(const QuestCellSchedule& schedule, std::size_t count, std::size_t index,
                               std::unique_ptr<QuestCell> cell, const LevelResult::Quest& quest)
{
    auto fly = std::make_unique<QuestCellFlyTrack>(cell->GetCellLayer());
    auto counting = std::make_unique<CountingTextTrack>(cell->GetCountText(), quest);
    schedule.Schedule(count, index, *fly, *counting, static_cast<float>(quest.progress));
    mCells.push_back(std::move(cell));
    mFlyTracks.push_back(std::move(fly));
    mCountingTracks.push_back(std::move(counting));
}
