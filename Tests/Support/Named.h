#pragma once

#include <string>

namespace test
{

/// A name for the objects of the recording backend, so that recorded calls read "Target rt".
class Named
{
public:
    /// An object called name.
    explicit Named(std::string name) : mName(std::move(name)) {}
    virtual ~Named() = default;

    /// The object's name.
    const std::string& Name() const { return mName; }

private:
    std::string mName;
};

/// The name of a recording object; "null" for none, "?" for an object of another backend.
template <typename T>
std::string NameOf(const T* object)
{
    if (object == nullptr)
        return "null";
    const auto* named = dynamic_cast<const Named*>(object);
    return named != nullptr ? named->Name() : "?";
}

} // namespace test
