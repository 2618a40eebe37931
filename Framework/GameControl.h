#pragma once

#include "Core/Base/Rect.h"
#include "Core/Layer/Layer.h"
#include "Framework/GameControlHelper.h"

#include <cstddef>
#include <string>

namespace gui
{

/// A layer built from a layout that keeps a table of item layers (the pictures of a button or a
/// slider, say) with the rectangle that bounds them all. Derived controls supply the table's
/// storage (SetItemTable), fill it (AddItem) and centre the control on its items (CenterPivot),
/// so that it turns and scales about their middle. The items are owned by the control.
class GameControl : public layer::Layer, public GameControlHelper
{
public:
    /// A control without bounds or item table.
    GameControl();
    /// Removes each item from its parent and deletes it; then the helper's layers go.
    ~GameControl() override;

    /// Makes the image layer of element name (CreateImageLayer) the item at index, widens the
    /// bounds by the element's rectangle and gives the layer to out when given; the item is not
    /// put into the layer tree here. An empty name does nothing. OB_FAIL (logged) for an index
    /// outside the table or a slot that holds an item already.
    OBResultEnum AddItem(std::size_t index, const std::wstring& name, layer::ImageLayer** out);
    /// Moves the control to the centre of its bounds (whole units) and every item under it,
    /// placed relative to it, so that each keeps its place. Nothing happens without bounds.
    void CenterPivot();

    /// The rectangle bounding the items added so far.
    const base::Rect& GetBounds() const { return mBounds; }
    /// True once an item was added.
    bool HasBounds() const { return mHasBounds; }

protected:
    /// Sets the storage of the item table: count slots, all null, owned by the derived class.
    void SetItemTable(layer::ImageLayer** items, std::size_t count);

private:
    base::Rect mBounds;
    bool mHasBounds = false;
    layer::ImageLayer** mItems = nullptr;
    std::size_t mItemCount = 0;
};

} // namespace gui
