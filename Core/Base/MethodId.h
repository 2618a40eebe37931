#pragma once

#include <cassert>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace base
{

/// The identity of a bound member function, as a delegate reports it: two ids are equal when
/// they hold equal member-function pointers of the same type. The null id means "no member
/// function" (a delegate bound to a free function).
class MethodId
{
public:
    /// The null id.
    MethodId() = default;

    /// The id of method, a pointer to a member function.
    template <typename M>
    explicit MethodId(M method) : mType(&typeid(M)), mEqual(&EqualAs<M>)
    {
        static_assert(std::is_member_function_pointer_v<M>, "MethodId holds member-function pointers");
        static_assert(sizeof(M) <= sizeof(mBytes), "member-function pointer larger than expected");
        std::memcpy(mBytes, &method, sizeof(M));
    }

    /// The stored pointer as its own type M, which must be the type it was made from.
    template <typename M>
    M As() const
    {
        assert(mType != nullptr && *mType == typeid(M));
        return Load<M>(mBytes);
    }

    /// True for the null id.
    bool IsNull() const { return mType == nullptr; }

    /// Equal when both are null, or both hold equal pointers of one type.
    bool operator==(const MethodId& other) const
    {
        if (mType == nullptr || other.mType == nullptr)
            return mType == other.mType;
        return *mType == *other.mType && mEqual(mBytes, other.mBytes);
    }

private:
    using EqualFunction = bool (*)(const unsigned char*, const unsigned char*);

    /// Compares two stored pointers as the member-function pointers of type M they were made from.
    template <typename M>
    static bool EqualAs(const unsigned char* a, const unsigned char* b)
    {
        return Load<M>(a) == Load<M>(b);
    }

    /// Reads a pointer of type M from stored bytes.
    template <typename M>
    static M Load(const unsigned char* bytes)
    {
        M method{};
        std::memcpy(&method, bytes, sizeof(M));
        return method;
    }

    const std::type_info* mType = nullptr;
    EqualFunction mEqual = nullptr;
    unsigned char mBytes[2 * sizeof(void*)] = {};
};

} // namespace base
