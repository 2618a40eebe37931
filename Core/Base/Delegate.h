#pragma once

#include "Core/Base/MethodId.h"

namespace base
{

/// A bound callback behind an abstract call: a member function with its object
/// (MemberDelegate) or a free function (StaticDelegate). R is void or OBResultEnum.
/// Delegates are allocated with new at the binding site and owned by SharedPtr holders.
template <typename R, typename... Args>
class Delegate
{
public:
    /// Deletes the binding; the bound object is not touched.
    virtual ~Delegate() = default;

    /// The bound object, or the bound free function. With GetMethod it identifies the binding.
    virtual const void* GetObject() const = 0;

    /// The bound member function, or the null id for a free function.
    virtual MethodId GetMethod() const = 0;

    /// Calls the bound function with args and returns its result.
    virtual R Invoke(Args... args) const = 0;
};

/// A delegate without arguments.
template <typename R>
using Delegate0 = Delegate<R>;

/// A delegate with one argument of type A1.
template <typename A1, typename R>
using Delegate1 = Delegate<R, A1>;

/// A delegate with two arguments of types A1 and A2.
template <typename A1, typename A2, typename R>
using Delegate2 = Delegate<R, A1, A2>;

} // namespace base
