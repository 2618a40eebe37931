#include "Platform/Magic/Magic.h"

#include "Platform/Magic/Library.h"
#include "Platform/Magic/Reader.h"

#include <cmath>
#include <memory>
#include <string>

namespace magic
{

namespace
{

/// The longest single update: one day.
constexpr double kMaxUpdate = 86400000.0;

/// Reports a failed call; MAGIC_FAILED.
int Fail(const char* call, const std::string& reason)
{
    Library::Instance().Report(std::string(call) + ": " + reason);
    return MAGIC_FAILED;
}

/// The file of a handle, or null with the failure reported.
ParticleFile* FileOf(MagicFile handle, const char* call)
{
    ParticleFile* file = Library::Instance().FindFile(handle);
    if (file == nullptr)
        Fail(call, "unknown file handle " + std::to_string(handle));
    return file;
}

/// The emitter of a handle, or null with the failure reported.
Emitter* EmitterOf(MagicEmitter handle, const char* call)
{
    Emitter* emitter = Library::Instance().FindEmitter(handle);
    if (emitter == nullptr)
        Fail(call, "unknown emitter handle " + std::to_string(handle));
    return emitter;
}

/// Runs action on the emitter of a handle: MAGIC_OK, or MAGIC_FAILED for an unknown handle.
template <typename Action>
int OnEmitter(MagicEmitter handle, const char* call, Action action)
{
    Emitter* emitter = EmitterOf(handle, call);
    if (emitter == nullptr)
        return MAGIC_FAILED;
    action(*emitter);
    return MAGIC_OK;
}

/// A flag of the emitter of a handle; false for an unknown handle.
bool Ask(MagicEmitter handle, const char* call, bool (Emitter::*flag)() const)
{
    const Emitter* emitter = EmitterOf(handle, call);
    return emitter != nullptr && (emitter->*flag)();
}

/// Sets one of the emitter's modes: MAGIC_FAILED, with the reason, for an unknown handle or mode.
int SetMode(MagicEmitter handle, const char* call, int mode, bool (Emitter::*setter)(int), const char* allowed)
{
    Emitter* emitter = EmitterOf(handle, call);
    if (emitter == nullptr)
        return MAGIC_FAILED;
    if (!(emitter->*setter)(mode))
        return Fail(call, "mode " + std::to_string(mode) + " is not " + allowed);
    return MAGIC_OK;
}

/// Whether a pointer argument is given; reports it when not.
bool Given(const void* pointer, const char* call, const char* what)
{
    if (pointer != nullptr)
        return true;
    Fail(call, std::string("no ") + what + " given");
    return false;
}

/// Keeps a new emitter; its handle, or 0 with the failure reported.
MagicEmitter Keep(Emitter emitter, const char* call)
{
    const MagicEmitter handle = Library::Instance().AddEmitter(std::move(emitter));
    if (handle == 0)
        Fail(call, "no emitter handles are left");
    return handle;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Files and folders

MagicFile Magic_OpenFileInMemory(const char* data, std::size_t size)
{
    if (!Given(data, __func__, "file data"))
        return 0;
    auto library = std::make_shared<LibraryDesc>();
    Reader reader(reinterpret_cast<const std::uint8_t*>(data), size);
    if (!reader.Read(*library))
    {
        Fail(__func__, "the particle file is rejected: " + reader.Error());
        return 0;
    }
    const MagicFile handle = Library::Instance().AddFile(ParticleFile(std::move(library)));
    if (handle == 0)
        Fail(__func__, "no file handles are left");
    return handle;
}

int Magic_SetCurrentFolder(MagicFile file, const char* path)
{
    ParticleFile* found = FileOf(file, __func__);
    if (found == nullptr || !Given(path, __func__, "path"))
        return MAGIC_FAILED;
    if (!found->SetCurrentFolder(path))
        return Fail(__func__, std::string("no folder \"") + path + "\" from the current folder");
    return MAGIC_OK;
}

const char* Magic_FindFirst(MagicFile file, MagicFind* find, int mode)
{
    ParticleFile* found = FileOf(file, __func__);
    if (found == nullptr || !Given(find, __func__, "find record"))
        return nullptr;
    if (mode <= 0 || (mode & ~MAGIC_FIND_ALL) != 0)
    {
        Fail(__func__, "find mode " + std::to_string(mode) + " is not 1, 2 or 3");
        return nullptr;
    }
    return found->FindFirst(*find, mode);
}

const char* Magic_FindNext(MagicFile file, MagicFind* find)
{
    ParticleFile* found = FileOf(file, __func__);
    if (found == nullptr || !Given(find, __func__, "find record"))
        return nullptr;
    if (!found->Knows(*find))
    {
        Fail(__func__, "the find record is not a walk of this file");
        return nullptr;
    }
    return found->FindNext(*find);
}

int Magic_GetStaticAtlasCount(MagicFile file)
{
    ParticleFile* found = FileOf(file, __func__);
    return found != nullptr ? static_cast<int>(found->Atlases().size()) : 0;
}

int Magic_GetStaticAtlas(MagicFile file, int index, MagicStaticAtlas* atlas)
{
    ParticleFile* found = FileOf(file, __func__);
    if (found == nullptr || !Given(atlas, __func__, "atlas record"))
        return MAGIC_FAILED;
    if (index < 0 || static_cast<std::size_t>(index) >= found->Atlases().size())
        return Fail(__func__, "atlas index " + std::to_string(index) + " is out of range");
    atlas->file = found->Atlases()[static_cast<std::size_t>(index)].c_str();
    return MAGIC_OK;
}

// ---------------------------------------------------------------------------------------------
// Emitters

MagicEmitter Magic_LoadEmitter(MagicFile file, const char* name)
{
    ParticleFile* found = FileOf(file, __func__);
    if (found == nullptr || !Given(name, __func__, "emitter name"))
        return 0;
    std::shared_ptr<const EmitterDesc> desc = found->FindEmitter(name);
    if (desc == nullptr)
    {
        Fail(__func__, std::string("no emitter \"") + name + "\" in the current folder");
        return 0;
    }
    return Keep(Emitter(std::move(desc)), __func__);
}

MagicEmitter Magic_DuplicateEmitter(MagicEmitter emitter)
{
    Emitter* found = EmitterOf(emitter, __func__);
    return found != nullptr ? Keep(*found, __func__) : 0;
}

int Magic_UnloadEmitter(MagicEmitter emitter)
{
    if (!Library::Instance().RemoveEmitter(emitter))
        return Fail(__func__, "unknown emitter handle " + std::to_string(emitter));
    return MAGIC_OK;
}

int Magic_SetInterpolationMode(MagicEmitter emitter, bool on)
{
    return OnEmitter(emitter, __func__, [on](Emitter& found) { found.SetInterpolation(on); });
}

bool Magic_IsInterpolationMode(MagicEmitter emitter)
{
    return Ask(emitter, __func__, &Emitter::IsInterpolation);
}

int Magic_SetLoopMode(MagicEmitter emitter, int mode)
{
    return SetMode(emitter, __func__, mode, &Emitter::SetLoopMode, "0, 1 or 2");
}

bool Magic_IsInterrupt(MagicEmitter emitter)
{
    return Ask(emitter, __func__, &Emitter::IsInterrupt);
}

int Magic_SetInterrupt(MagicEmitter emitter, bool on)
{
    return OnEmitter(emitter, __func__, [on](Emitter& found) { found.SetInterrupt(on); });
}

bool Magic_InInterval(MagicEmitter emitter)
{
    return Ask(emitter, __func__, &Emitter::InInterval);
}

int Magic_EmitterToInterval1(MagicEmitter emitter, float speedFactor, int reserved)
{
    Emitter* found = EmitterOf(emitter, __func__);
    if (found == nullptr)
        return MAGIC_FAILED;
    if (!(speedFactor > 0.0f) || reserved != 0)
        return Fail(__func__, "the speed factor must be above 0 and the reserved argument 0");
    found->ToInterval1();
    return MAGIC_OK;
}

int Magic_Stop(MagicEmitter emitter)
{
    return OnEmitter(emitter, __func__, [](Emitter& found) { found.Stop(); });
}

double Magic_GetUpdateTime(MagicEmitter emitter)
{
    Emitter* found = EmitterOf(emitter, __func__);
    return found != nullptr ? found->UpdateStep() : 0.0;
}

bool Magic_Update(MagicEmitter emitter, double milliseconds)
{
    Emitter* found = EmitterOf(emitter, __func__);
    if (found == nullptr)
        return false;
    if (!(milliseconds >= 0.0 && milliseconds <= kMaxUpdate))
    {
        Fail(__func__, "the time " + std::to_string(milliseconds) + " ms is outside 0..86400000; nothing advanced");
        return found->InInterval();
    }
    return found->Update(milliseconds);
}

int Magic_SetEmitterPositionMode(MagicEmitter emitter, int mode)
{
    return SetMode(emitter, __func__, mode, &Emitter::SetPositionMode, "0 or 1");
}

int Magic_SetEmitterPosition(MagicEmitter emitter, const MagicPoint* position)
{
    Emitter* found = EmitterOf(emitter, __func__);
    if (found == nullptr || !Given(position, __func__, "position"))
        return MAGIC_FAILED;
    if (!std::isfinite(position->x) || !std::isfinite(position->y))
        return Fail(__func__, "the position is not finite");
    found->SetPosition(position->x, position->y);
    return MAGIC_OK;
}

int Magic_GetEmitterPosition(MagicEmitter emitter, MagicPoint* position)
{
    Emitter* found = EmitterOf(emitter, __func__);
    if (found == nullptr || !Given(position, __func__, "position"))
        return MAGIC_FAILED;
    *position = MagicPoint{found->X(), found->Y()};
    return MAGIC_OK;
}

int Magic_SetRandomMode(MagicEmitter emitter, int mode)
{
    return SetMode(emitter, __func__, mode, &Emitter::SetRandomMode, "0 or 1");
}

// ---------------------------------------------------------------------------------------------
// Rendered lists

int Magic_CreateFirstRenderedParticlesList(MagicEmitter emitter, MagicRenderedList* list)
{
    if (!Given(list, __func__, "list record"))
        return MAGIC_FAILED;
    RenderedLists& lists = Library::Instance().Lists();
    lists.Clear();
    Emitter* found = EmitterOf(emitter, __func__);
    if (found != nullptr)
        found->Render(lists);
    lists.Select(0, *list);
    return found != nullptr ? MAGIC_OK : MAGIC_FAILED;
}

int Magic_CreateNextRenderedParticlesList(MagicRenderedList* list)
{
    if (!Given(list, __func__, "list record"))
        return MAGIC_FAILED;
    RenderedLists& lists = Library::Instance().Lists();
    if (!lists.IsCurrent(*list) || list->list < 0)
    {
        list->count = 0;
        return Fail(__func__, "the list record is stale: a newer picture has replaced its lists");
    }
    lists.Select(static_cast<std::size_t>(list->list) + 1, *list);
    return MAGIC_OK;
}

int Magic_GetNextParticleVertexes(MagicParticleQuad* quad)
{
    if (!Given(quad, __func__, "particle record"))
        return MAGIC_FAILED;
    if (!Library::Instance().Lists().NextQuad(*quad))
        return Fail(__func__, "the current list has no further particle");
    return MAGIC_OK;
}

std::string test::LastError()
{
    return Library::Instance().LastError();
}

} // namespace magic
