#pragma once

#include "Core/Base/Rect.h"
#include "Core/Widget/ButtonListener.h"
#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"
#include "Game/Shell/Dialogs/Level/QuestCellSchedule.h"

#include <memory>
#include <string>
#include <vector>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
class TextLayer;
} // namespace layer

class CountingTextTrack;
class QuestCell;
class QuestCellFlyTrack;

/// What the level start and the level summary share: their layout "data/gui/start_end" with the
/// quest icons "data/gui/quest_icons", pictures and labels placed from it, and the quest cells
/// that fly in and count up once the dialog has been shown, each with its fly track and counting
/// track. A picture or text whose element the layout lacks is logged and left out.
class LevelDialog : public BrannicDialog, public widget::ButtonListener
{
public:
    /// The layout of both dialogs.
    static constexpr const wchar_t* kLayout = L"data/gui/start_end";
    /// The layout of the quest icons.
    static constexpr const wchar_t* kIconLayout = L"data/gui/quest_icons";
    /// The element of the quest area, whose x and width place the cells of both dialogs.
    static constexpr const wchar_t* kQuestArea = L"start/quests";

    /// A dialog of no layout yet.
    LevelDialog();
    /// Deletes the tracks, then the cells.
    ~LevelDialog() override;

    /// The show effect ended: the dialog takes the mouse, and the cells start to fly and count.
    OBResultEnum OnShown() override;

    /// The quest cells, in quest order.
    const std::vector<std::unique_ptr<QuestCell>>& GetQuestCells() const { return mCells; }
    /// The cells' fly tracks, in quest order.
    const std::vector<std::unique_ptr<QuestCellFlyTrack>>& GetFlyTracks() const { return mFlyTracks; }
    /// The cells' counting tracks, in quest order.
    const std::vector<std::unique_ptr<CountingTextTrack>>& GetCountingTracks() const { return mCountingTracks; }

protected:
    /// Opens the layout (the dialog's folder) and the quest icons. A missing layout is returned
    /// (logged); missing icons are logged, and the cells then have none.
    OBResultEnum OpenLayouts();
    /// The rectangle of the layout's element name, or null (logged) when there is none.
    const base::Rect* FindElement(const std::wstring& name) const;
    /// The picture of element name on top of the dialog's layer, never hit; null (logged) when
    /// the element is missing.
    layer::ImageLayer* AddPicture(const std::wstring& name);
    /// A label of text in font, never hit, on top of parent's children (the dialog's layer when
    /// null): anchored at (x, y) by horizontal (render::HorizontalAlign, lines aligned alike) and
    /// centred vertically, wrapped at wrap pixels (0: not), placed on whole pixels.
    layer::TextLayer* AddLabel(const std::wstring& text, const resource::ResourcePtr& font, int horizontal, float x,
                               float y, float wrap, layer::Layer* parent);
    /// A cell for each of quests (one to three; none for any other count), made by makeCell, with
    /// its fly track and counting track as the schedule of dialog over the quest area
    /// "start/quests" with cells of element cell says; each count runs to the quest's progress
    /// and rates as the quest does. No cells (logged) when the layout lacks the area or the cell.
    template <typename MakeCell>
    void AddQuestCells(QuestCellSchedule::Dialog dialog, const std::wstring& cell,
                       const std::vector<LevelResult::Quest>& quests, MakeCell makeCell)
    {
        if (quests.empty() || quests.size() > QuestCellSchedule::kMaxCells)
            return;
        const base::Rect* area = FindElement(kQuestArea);
        const base::Rect* shape = FindElement(cell);
        if (area == nullptr || shape == nullptr)
            return;
        const QuestCellSchedule schedule(dialog, area->x, area->w, shape->w);
        for (std::size_t i = 0; i < quests.size(); ++i)
            AddQuestCell(schedule, quests.size(), i, makeCell(quests[i]), quests[i]);
    }
    /// The quest icons, or null.
    file::ImageContainer* GetIcons() const { return mIcons.get(); }
    /// Back to the main menu, faded in with its buttons. OB_FAIL (logged) without a game.
    static OBResultEnum ShowMainMenu();
    /// Advances every fly track, then every counting track, by dt; rating gets the sum of the
    /// counts' shares of the star rating. True when every track is done.
    bool UpdateTracks(float dt, float& rating);

private:
    /// Adds cell (the index-th of count) with its tracks.
    void AddQuestCell(const QuestCellSchedule& schedule, std::size_t count, std::size_t index,
                      std::unique_ptr<QuestCell> cell, const LevelResult::Quest& quest);

    std::unique_ptr<file::ImageContainer> mIcons;
    std::vector<std::unique_ptr<QuestCell>> mCells;
    std::vector<std::unique_ptr<QuestCellFlyTrack>> mFlyTracks;
    std::vector<std::unique_ptr<CountingTextTrack>> mCountingTracks;
};
