#pragma once

namespace render
{

/// Drops the reference that object holds to a Direct3D object, if any, and forgets it.
template <typename T>
void ReleaseObject(T*& object)
{
    if (object != nullptr)
        object->Release();
    object = nullptr;
}

} // namespace render
