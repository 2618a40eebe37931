#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <string>

namespace resource
{

/// Something loaded from data files and shared by name (a texture, a sound, a scene, a font, a
/// shader). Objects are made and kept by the resource manager, one per name and type, and
/// reached through counted handles (ResourcePtr); the last handle to go hands the object back
/// (Release), and the manager unloads and deletes it.
class Resource : public base::NoCopy
{
public:
    Resource() = default;
    virtual ~Resource() = default;

    /// Hands the object back to the resource manager once its last handle has gone.
    virtual OBResultEnum Release() = 0;
    /// Called right after the name is set; OB_OK by default.
    virtual OBResultEnum Init();

    /// Loads the resource (OnLoad) unless it is loaded already, which is logged and is no error.
    OBResultEnum Load();
    /// Unloads the resource (OnUnLoad) unless it is not loaded, which is logged and is no error.
    OBResultEnum UnLoad();
    /// Stores the name and returns Init.
    OBResultEnum SetNameAndInit(const std::wstring& name);

    /// The name the resource is shared under.
    const std::wstring& GetName() const { return mName; }
    /// True between a successful load and the next successful unload.
    bool IsLoaded() const { return mLoaded; }

protected:
    /// Reads the resource's data; a failure leaves it not loaded.
    virtual OBResultEnum OnLoad() = 0;
    /// Frees the resource's data; a failure leaves it loaded.
    virtual OBResultEnum OnUnLoad() = 0;

    /// For resources that are made with their data already in place.
    void MarkLoaded() { mLoaded = true; }

private:
    std::wstring mName;
    bool mLoaded = false;
};

} // namespace resource
