#pragma once

namespace resource
{

/// Frees one resource type's map when the resource manager goes (see MapDestroyer).
class Destroyer
{
public:
    Destroyer() = default;
    virtual ~Destroyer() = default;
    Destroyer(const Destroyer&) = delete;
    Destroyer& operator=(const Destroyer&) = delete;
};

} // namespace resource
