#pragma once

#include "Core/Resource/ResourcePtr.h"
#include "Core/Widget/DialogEffectsData.h"

#include <string>

namespace widget
{

/// The definition of scene-played dialog effects (element "Anim"): the show scene
/// ("show_anim_data") and the hide scene ("hide_anim_data"), both required, each a ".scn" that
/// must hold exactly one object. With "preload" (any value) both scenes are loaded as the
/// definition is read and shared by every dialog using it; otherwise each dialog's effects load
/// them when they are made (shared by name through the resource manager all the same).
class DialogAnimEffectsData : public DialogEffectsData
{
public:
    /// An empty definition.
    DialogAnimEffectsData();
    /// Lets go of the preloaded scenes.
    ~DialogAnimEffectsData() override;

    /// Reads the scene names and "preload" and keeps render for loading the scenes; with
    /// "preload" the scenes are loaded and checked now.
    OBResultEnum Load(const tinyxml2::XMLElement& element, render::Render* render) override;
    /// out := new DialogAnimEffects for dialog, initialised from this definition; null when
    /// their initialisation fails (they are deleted).
    OBResultEnum CreateEffects(Dialog* dialog, DialogEffects*& out) const override;

    /// out := the show scene, loaded through the render given to Load. OB_FAIL (logged) when
    /// it cannot be had or loaded.
    OBResultEnum LoadShowAnim(resource::ResourcePtr& out) const;
    /// out := the hide scene, loaded as LoadShowAnim.
    OBResultEnum LoadHideAnim(resource::ResourcePtr& out) const;
    /// OB_OK when scene holds exactly one object; otherwise OB_FAIL, logged with name.
    static OBResultEnum CheckScene(const resource::ResourcePtr& scene, const std::wstring& name);

    /// The show scene's name.
    const std::wstring& GetShowSceneName() const { return mShowSceneName; }
    /// The hide scene's name.
    const std::wstring& GetHideSceneName() const { return mHideSceneName; }
    /// The preloaded show scene (empty without "preload").
    const resource::ResourcePtr& GetShowScene() const { return mShowScene; }
    /// The preloaded hide scene (empty without "preload").
    const resource::ResourcePtr& GetHideScene() const { return mHideScene; }
    /// True when the scenes were loaded with the definition.
    bool IsPreloaded() const { return mPreload; }

private:
    render::Render* mRender = nullptr; ///< the render the scenes load through
    std::wstring mShowSceneName;
    std::wstring mHideSceneName;
    resource::ResourcePtr mShowScene;
    resource::ResourcePtr mHideScene;
    bool mPreload = false;
};

} // namespace widget
