#pragma once

#include <memory>
#include <new>
#include <utility>

namespace d3d9
{

/// An allocator whose containers leave the elements they add without arguments uninitialised
/// (default-initialised), for buffers whose every byte is written before it is read: a resize
/// then costs no pass over the memory. The containers call rebind and construct by those names.
template <typename T>
class UninitialisedAllocator : public std::allocator<T>
{
public:
    template <typename U>
    struct rebind // NOLINT(readability-identifier-naming)
    {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {
    }

    template <typename U>
    void construct(U* place) // NOLINT(readability-identifier-naming)
    {
        ::new (static_cast<void*>(place)) U;
    }

    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) // NOLINT(readability-identifier-naming)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

} // namespace d3d9
