#pragma once

namespace resource
{

/// Frees one resource type's map when the resource manager goes, and unloads its resources on
/// request (see MapDestroyer).
class Destroyer
{
public:
    Destroyer() = default;
    virtual ~Destroyer() = default;
    Destroyer(const Destroyer&) = delete;
    Destroyer& operator=(const Destroyer&) = delete;

    /// Unloads one loaded resource of the type; false when none could be unloaded.
    virtual bool UnloadOne() = 0;
};

} // namespace resource
