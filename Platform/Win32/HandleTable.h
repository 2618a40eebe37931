#pragma once

// Handles of the stand-in's system objects. Not part of the Win32 surface.

#include "Platform/Win32/Types.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace win32::detail
{

/// A fresh handle value: a multiple of 4, never null and never INVALID_HANDLE_VALUE, never reused.
HANDLE NextHandleValue();

/// Maps handles to the objects of one kind. Each kind has a table of its own, so a handle of
/// one kind is unknown to the calls of another (a find handle cannot be closed by CloseHandle).
/// Thread-safe; an object stays alive while a call that found it is still using it.
template <typename T>
class HandleTable
{
public:
    /// Registers object under a new handle.
    HANDLE Add(std::shared_ptr<T> object)
    {
        const HANDLE handle = NextHandleValue();
        const std::lock_guard<std::mutex> lock(mMutex);
        mObjects.emplace(handle, std::move(object));
        return handle;
    }

    /// The object of handle; null when the handle is not one of this table's.
    std::shared_ptr<T> Find(HANDLE handle)
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        const auto it = mObjects.find(handle);
        return it == mObjects.end() ? nullptr : it->second;
    }

    /// Forgets handle and hands its object back; null when the handle is unknown.
    std::shared_ptr<T> Remove(HANDLE handle)
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        const auto it = mObjects.find(handle);
        if (it == mObjects.end())
            return nullptr;
        std::shared_ptr<T> object = std::move(it->second);
        mObjects.erase(it);
        return object;
    }

private:
    std::mutex mMutex;
    std::unordered_map<HANDLE, std::shared_ptr<T>> mObjects;
};

} // namespace win32::detail
