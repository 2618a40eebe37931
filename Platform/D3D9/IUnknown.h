#pragma once

#include "Platform/D3D9/Types.h"

namespace d3d9
{

/// Base of every stand-in object: a reference count; the last Release destroys the object.
class IUnknown
{
public:
    IUnknown() = default;
    IUnknown(const IUnknown&) = delete;
    IUnknown& operator=(const IUnknown&) = delete;

    /// Adds a reference; returns the new count.
    virtual UINT AddRef();

    /// Drops a reference; returns the new count. At 0 the object is destroyed.
    virtual UINT Release();

protected:
    virtual ~IUnknown() = default;

    /// Called by Release when the count reaches 0; deletes the object unless an owner keeps it.
    virtual void OnFinalRelease();

private:
    UINT mRefCount = 1;
};

} // namespace d3d9
