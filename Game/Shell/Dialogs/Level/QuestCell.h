#pragma once

#include "Game/Match3/Common/LayerHolder.h"

#include <memory>
#include <string>

namespace base
{
class ImageInfo;
}

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class TextLayer;
} // namespace layer

/// The tile of one quest in the level start and summary dialogs: the cell picture of the dialog
/// layout "data/gui/start_end", the quest kind's icon inside it and an empty count text in its
/// lower middle (32 font), which the dialog's counting track fills in. The cell starts fully
/// transparent; the dialog's fly track moves it in and fades it up. The cell owns its layers.
class QuestCell
{
public:
    /// The cell element of the level start.
    static constexpr const wchar_t* kStartCell = L"start/cell";
    /// The cell element of the level summary.
    static constexpr const wchar_t* kSummaryCell = L"end/cells";

    /// The cell of element of layout (not owned) under parent, with the icon of quest kind from
    /// icons ("data/gui/quest_icons", not owned; none without it or for a kind that has no icon).
    QuestCell(file::ImageContainer* layout, file::ImageContainer* icons, layer::Layer* parent,
              const std::wstring& element, int kind);
    /// Detaches and deletes the count text, the icon and the cell picture.
    virtual ~QuestCell();
    QuestCell(const QuestCell&) = delete;
    QuestCell& operator=(const QuestCell&) = delete;

    /// The cell picture: the layer that flies and fades.
    layer::ImageLayer* GetCellLayer() const { return mCell.Get(); }
    /// The cell element's description, or null when the layout has none.
    const base::ImageInfo* GetCellInfo() const { return mCellInfo.get(); }
    /// The quest kind's icon, or null.
    layer::ImageLayer* GetIcon() const { return mIcon.Get(); }
    /// The count text the counting track writes.
    layer::TextLayer* GetCountText() const { return mCount.Get(); }

protected:
    /// The cell's width in pixels (0 without the element).
    float GetWidth() const;
    /// The cell's height in pixels (0 without the element).
    float GetHeight() const;

private:
    LayerHolder<layer::ImageLayer> mCell;
    std::unique_ptr<base::ImageInfo> mCellInfo;
    LayerHolder<layer::ImageLayer> mIcon;
    LayerHolder<layer::TextLayer> mCount;
};
