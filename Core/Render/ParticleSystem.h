#pragma once

#include "Core/Base/Singletone.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace render
{

class Image;
class ParticleEmitter;
class Render;

/// The particle effects of the game: reads a particle file once, keeps one template emitter per
/// effect name, turns the file's atlas images into pictures of the render and hands out
/// playable copies of the templates.
///
/// This class and ParticleEmitter are the engine's wrappers of the particle library: the only
/// code that calls it. Templates live until the system is destroyed; atlas images until
/// ReleaseAtlases, which must run while the render still exists (the destructor leaves them).
class ParticleSystem : public base::Singletone<ParticleSystem>
{
public:
    /// No folder, no templates, no atlases; interpolation setting 1, loop setting 0.
    ParticleSystem();
    /// Releases every template; atlas images still held are left (and logged), as their render
    /// may be gone by now.
    ~ParticleSystem() override;

    /// Reads the particle file folder + name (probing name + ".ptc" too) through the file
    /// manager and loads it (LoadEmitters); atlas images are made through render. A file that is
    /// missing, cannot be read or is not accepted by the library is logged and loads nothing.
    void Load(const std::string& name, Render* render);
    /// Registers the emitters of the library's opened file (handle above 0), then appends a
    /// picture of each of its atlas images (folder + atlas name) to the atlases, null when it
    /// cannot be made (logged).
    void LoadEmitters(int file, Render* render);
    /// Registers the emitters of the file's folder at path (relative to the current folder; ""
    /// the root) and of its sub-folders, depth first, each under its name: a later one of a name
    /// replaces the earlier. Each template gets the interpolation and loop settings.
    void LoadFolder(int file, const std::string& path);
    /// A new, stopped copy of the template called name, for the caller to own; null (logged)
    /// when there is none or the library cannot copy it.
    std::unique_ptr<ParticleEmitter> CreateEmitter(const std::string& name);
    /// Deletes every atlas image and empties the list.
    void ReleaseAtlases();

    /// Sets the folder put in front of the particle file's name and of every atlas image name.
    void SetFolder(const std::string& folder) { mFolder = folder; }
    /// Sets what loading does with each template's interpolation mode: 0 keeps the file's, 1
    /// switches it on, any other value off.
    void SetInterpolationSetting(int setting) { mInterpolationSetting = setting; }
    /// Sets the loop mode given to each loaded template (see ParticleEmitter::SetLoopMode).
    void SetLoopSetting(int setting) { mLoopSetting = setting; }

    /// The folder of the particle file and its atlas images.
    const std::string& GetFolder() const { return mFolder; }
    /// The template called name; null when there is none. Templates are never played or drawn.
    const ParticleEmitter* GetTemplate(const std::string& name) const;
    /// The number of templates.
    std::size_t GetTemplateCount() const { return mEmitters.size(); }
    /// The atlas image of the library's texture index; null when it could not be made or the
    /// index is outside the list.
    Image* GetAtlasImage(int index) const;
    /// The number of entries of the atlas list (null entries included).
    std::size_t GetAtlasCount() const { return mAtlases.size(); }

private:
    void LoadEmitter(int file, const char* name);
    void LoadAtlases(int file, Render* render);

    std::string mFolder;
    std::map<std::string, std::unique_ptr<ParticleEmitter>> mEmitters;
    std::vector<std::unique_ptr<Image>> mAtlases;
    int mInterpolationSetting = 1;
    int mLoopSetting = 0;
};

} // namespace render
