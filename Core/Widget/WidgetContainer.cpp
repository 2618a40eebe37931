#include "Core/Widget/WidgetContainer.h"

#include "Core/Widget/Widget.h"

#include <algorithm>

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Public operations

void WidgetContainer::AddChild(Widget* child)
{
    mChildren.push_back(child);
}

OBResultEnum WidgetContainer::RemoveChildEntry(Widget* child)
{
    const auto found = std::find(mChildren.begin(), mChildren.end(), child);
    if (found == mChildren.end())
        return OB_FAIL;
    mChildren.erase(found);
    return OB_OK;
}

void WidgetContainer::RemoveAllChildren(bool destroy, bool recursive)
{
    // The list is taken first: a deleted child leaves its parent's list by itself, and the
    // children's own walks may reach this list.
    Children children;
    children.swap(mChildren);
    for (Widget* child : children)
    {
        child->ForgetParent();
        if (recursive)
            child->RemoveAllChildren(destroy, recursive);
        if (destroy)
            delete child;
    }
}

bool WidgetContainer::HasChild(const Widget* child) const
{
    return std::find(mChildren.begin(), mChildren.end(), child) != mChildren.end();
}

} // namespace widget
