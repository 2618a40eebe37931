#pragma once

namespace base
{

/// Base of objects that are deleted later rather than in place (widgets), so that an object may
/// ask for its own removal from inside one of its callbacks. See DeferredDeleteManager.
class DeferredDeletable
{
public:
    /// Objects are deleted through this base.
    virtual ~DeferredDeletable() = default;
};

} // namespace base
