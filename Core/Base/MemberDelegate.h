#pragma once

#include "Core/Base/Delegate.h"

#include <cassert>
#include <type_traits>
#include <utility>

namespace base
{

/// A delegate bound to an object of type T and a member function of T or of one of its bases.
/// The call converts the object to the class that declares the function (adjusting the pointer
/// for classes with several bases), and a virtual function dispatches to the object's override.
template <typename T, typename R, typename... Args>
class MemberDelegate : public Delegate<R, Args...>
{
public:
    /// Binds method, declared in C (T or a base of T), on object; both must be non-null.
    template <typename C>
    MemberDelegate(T* object, R (C::*method)(Args...)) : mObject(object), mMethod(method), mCall(&CallAs<C>)
    {
        static_assert(std::is_base_of_v<C, T>, "the function must belong to T or to a base of T");
        assert(object != nullptr && method != nullptr);
    }

    /// The bound object.
    const void* GetObject() const override { return mObject; }

    /// The bound member function.
    MethodId GetMethod() const override { return mMethod; }

    /// Calls the member function on the object.
    R Invoke(Args... args) const override { return mCall(mObject, mMethod, std::forward<Args>(args)...); }

private:
    using Call = R (*)(T*, const MethodId&, Args...);

    /// Calls the stored function of C on object as a C. Calling through a pointer of C's own
    /// type keeps the object and the function's class in agreement (a pointer to a base's
    /// function converted to T's type calls with an adjusted object of another type).
    template <typename C>
    static R CallAs(T* object, const MethodId& method, Args... args)
    {
        C* declaring = object;
        return (declaring->*method.As<R (C::*)(Args...)>())(std::forward<Args>(args)...);
    }

    T* mObject;
    MethodId mMethod;
    Call mCall;
};

/// A member delegate without arguments.
template <typename T, typename R>
using MemberDelegate0 = MemberDelegate<T, R>;

/// A member delegate with one argument of type A1.
template <typename T, typename A1, typename R>
using MemberDelegate1 = MemberDelegate<T, R, A1>;

/// A member delegate with two arguments of types A1 and A2.
template <typename T, typename A1, typename A2, typename R>
using MemberDelegate2 = MemberDelegate<T, R, A1, A2>;

} // namespace base
