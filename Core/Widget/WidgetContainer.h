#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <vector>

namespace widget
{

class Widget;

/// The child list of a widget, in insertion order. The children are not owned, except that
/// RemoveAllChildren deletes them when asked to.
class WidgetContainer : public base::NoCopy
{
public:
    /// The children, in insertion order.
    using Children = std::vector<Widget*>;

    /// An empty list.
    WidgetContainer() = default;
    /// Frees the list; the children are not deleted.
    virtual ~WidgetContainer() = default;

    /// Appends child to the list.
    virtual void AddChild(Widget* child);
    /// Erases child from the list (the others keep their order); OB_FAIL when it is not there.
    virtual OBResultEnum RemoveChildEntry(Widget* child);
    /// When destroy or recursive is set: for each child in order, first (recursive) its own
    /// children, then (destroy) the child itself is deleted. The list ends empty either way, and
    /// the children that are left alive no longer have a parent.
    virtual void RemoveAllChildren(bool destroy, bool recursive);

    /// The children, in insertion order.
    const Children& GetChildren() const { return mChildren; }
    /// True when child is in the list.
    bool HasChild(const Widget* child) const;

private:
    Children mChildren;
};

} // namespace widget
