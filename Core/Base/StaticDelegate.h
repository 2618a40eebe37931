#pragma once

#include "Core/Base/Delegate.h"

#include <cassert>
#include <utility>

namespace base
{

/// A delegate bound to a free function.
template <typename R, typename... Args>
class StaticDelegate : public Delegate<R, Args...>
{
public:
    /// The function type bound.
    using Function = R (*)(Args...);

    /// Binds function, which must be non-null.
    explicit StaticDelegate(Function function) : mFunction(function) { assert(function != nullptr); }

    /// The bound function.
    const void* GetObject() const override { return reinterpret_cast<const void*>(mFunction); }

    /// The null id: no member function.
    MethodId GetMethod() const override { return MethodId(); }

    /// Calls the function.
    R Invoke(Args... args) const override { return mFunction(std::forward<Args>(args)...); }

private:
    Function mFunction;
};

/// A static delegate with one argument of type A1.
template <typename A1, typename R>
using StaticDelegate1 = StaticDelegate<R, A1>;

/// A static delegate with two arguments of types A1 and A2.
template <typename A1, typename A2, typename R>
using StaticDelegate2 = StaticDelegate<R, A1, A2>;

} // namespace base
