#pragma once

// The particle library: particle files of our own format, emitters simulated by our own code,
// and the rendered particle lists the engine turns into geometry. Main thread only.
//
// ==== Emitters ===============================================================================
//
// An emitter is a point in screen space (x to the right, y downwards) that emits one or more
// particle types, each at its own constant rate. Its timeline runs from 0 to its duration (ms).
// Moving it to interval 1 restarts it: its particles are cleared and it is run from 0 up to its
// interval-1 point, so that a long effect starts with particles already spread; from then on it
// is "in its interval" and plays until it finishes or is stopped.
//
// A particle is born at the emitter's position and moves in closed form, so results do not depend
// on how a span of time is cut into updates: after t seconds of age its position is
//     origin + (speed cos(direction), speed sin(direction)) t + gravity t^2 / 2,
// its angle is angle + spin t, and its size and colour follow the type's keys over its normalised
// age (age / lifetime, linear between keys, the first and last key held outside them; colour
// channels are interpolated separately and rounded to the nearest integer). Angles and directions
// are degrees, clockwise on screen from the x axis (90 points down). Every value with a spread is
// drawn uniformly from [value - spread, value + spread]; the draws come from a hash of the
// emitter's seed, the particle type, the play count and the particle's birth number, so an
// emitter is deterministic given its seed. A particle dies when its age reaches its lifetime.
//
// Births: after E ms of emitting time since the restart, floor(rate * E / 1000) particles of a
// type have been born, the n-th at emitting time n * 1000 / rate. Emitting time is time in the
// interval, not interrupted and, in loop mode ONCE, before the end of the timeline.
//
// Loop modes (MAGIC_LOOP_*): ONCE emits until the timeline reaches its duration, then the emitter
// finishes when its last particle dies; REPEAT jumps back to interval 1 at the end of the
// timeline and emits on; FOREVER lets the timeline run past its end and emits on. Switching from
// REPEAT to ONCE lets the current pass run to the end of the timeline; switching from FOREVER to
// ONCE past the end stops emission at once.
// Interrupt: an interrupted emitter emits nothing; it finishes once its last particle dies.
// Position modes (MAGIC_POSITION_*): MOVE_PARTICLES carries the living particles along when the
// emitter is moved; KEEP_PARTICLES leaves them at their positions, only new particles start from
// the new place. Random modes (MAGIC_RANDOM_*): REPEAT replays the same draws on every restart;
// FRESH takes the library's next play number at every restart, so that its draws differ from
// every earlier play, of this emitter or of any other.
// Interpolation mode: the library advances by whatever time it is given, in either mode; the
// flag (set from the file, changeable) tells the caller whether to pass the frame time (on) or
// the library's own step, Magic_GetUpdateTime (off).
//
// Rendering: the living particles are listed type by type in the file's order, oldest first;
// consecutive types that share atlas image and blending form one rendered list. Each particle is
// a square quad of its size, centred on its position and turned by its angle, with corners listed
// clockwise on screen: top-left, top-right, bottom-right, bottom-left of the unturned quad, with
// the texture coordinates (u0, v0), (u1, v0), (u1, v1), (u0, v1) of the type's atlas frame.
//
// ==== Particle file, version 1 ===============================================================
//
// Binary. Integers are unsigned little-endian (u8, u16, u32); f32 is an IEEE 754 binary32 in
// little-endian byte order. A string is a u8 length of 1..255 followed by that many bytes (UTF-8,
// no NUL byte). Every float must be finite and within +-1,000,000 unless another range is
// given. Any violation, a byte missing or a byte left over rejects the whole file.
//
//   header (16 bytes)
//     char[4]  magic "OBPL"
//     u16      version, 1
//     u16      reserved, 0
//     u32      file size in bytes, header included; equals the size of the buffer
//     u32      CRC-32 (ISO-HDLC, zlib's crc32) of every byte after the header
//   u32        atlas count, 0..256
//   string     atlas image file name, once per atlas; atlas i is the texture index i
//   folder     the root folder's contents
//
//   folder
//     u32      entry count, 0..4096
//     entry    in the order Magic_FindFirst and Magic_FindNext list them:
//       u8     kind: 1 folder, 2 emitter
//       string name: unique within its folder, not ".."
//       folder or emitter (folders nest at most 16 deep below the root)
//
//   emitter
//     u32      flags: bit 0 interpolation mode on at load; the other bits 0
//     u32      random seed
//     f32      update step, ms: (0, 1000]
//     f32      duration of the timeline, ms: (0, 3,600,000]
//     f32      interval 1, ms: [0, duration)
//     u32      particle type count, 1..16
//     type     drawn in this order
//
//   type
//     u32      flags: bit 0 additive blending; the other bits 0
//     u32      atlas index: below the atlas count
//     f32 x 4  frame u0, v0, u1, v1 in the atlas image, each in [0, 1] (u0, v0 at top-left)
//     f32      emission rate, particles per second: [0, 10,000]
//     f32      lifetime, ms: (0, 60,000]          f32 lifetime spread: [0, lifetime)
//     f32      speed, pixels per second           f32 speed spread: >= 0
//     f32      direction, degrees                 f32 direction spread: [0, 180]
//     f32 x 2  gravity x, y, pixels per second squared
//     f32      angle, degrees                     f32 angle spread: [0, 180]
//     f32      spin, degrees per second           f32 spin spread: >= 0
//     u32      size key count, 1..16, then per key: f32 position [0, 1], f32 size in pixels >= 0
//     u32      colour key count, 1..16, then per key: f32 position [0, 1], u32 colour 0xAARRGGBB
//              (key positions never decrease)
//   An emitter's types may not keep more than MAGIC_MAX_PARTICLES particles alive together:
//   the sum of rate * (lifetime + lifetime spread) / 1000 over its types is at most that.
//
// A loaded or duplicated emitter starts outside its interval, at (0, 0), in loop mode ONCE,
// position mode MOVE_PARTICLES, random mode REPEAT, not interrupted. Opened files stay for the
// life of the process; the names and atlas names the calls hand out stay valid with them.
//
// Bad input never crashes: a file that is rejected, an unknown handle or a bad argument makes the
// call fail (as its comment says) and writes the reason to stderr.

#include <cstddef>
#include <cstdint>
#include <string>

namespace magic
{

/// Handle of an opened particle file; above 0 when valid.
using MagicFile = int;
/// Handle of an emitter; above 0 when valid.
using MagicEmitter = int;

/// Result of a call that has no other: success.
constexpr int MAGIC_OK = 0;
/// Result of a call that has no other: failure (the reason is on stderr).
constexpr int MAGIC_FAILED = -1;

/// Entry kinds to list, for Magic_FindFirst: folders.
constexpr int MAGIC_FIND_FOLDERS = 1;
/// Entry kinds to list, for Magic_FindFirst: emitters.
constexpr int MAGIC_FIND_EMITTERS = 2;
/// Entry kinds to list, for Magic_FindFirst: folders and emitters.
constexpr int MAGIC_FIND_ALL = 3;

/// Loop mode: emit to the end of the timeline once.
constexpr int MAGIC_LOOP_ONCE = 0;
/// Loop mode: jump back to interval 1 at the end of the timeline.
constexpr int MAGIC_LOOP_REPEAT = 1;
/// Loop mode: run on past the end of the timeline.
constexpr int MAGIC_LOOP_FOREVER = 2;

/// Position mode: moving the emitter carries its particles along.
constexpr int MAGIC_POSITION_MOVE_PARTICLES = 0;
/// Position mode: moving the emitter leaves its particles where they are.
constexpr int MAGIC_POSITION_KEEP_PARTICLES = 1;

/// Random mode: every restart replays the same draws.
constexpr int MAGIC_RANDOM_REPEAT = 0;
/// Random mode: every restart draws new values.
constexpr int MAGIC_RANDOM_FRESH = 1;

/// The most particles one emitter keeps alive together.
constexpr int MAGIC_MAX_PARTICLES = 10000;

/// A walk over the entries of a folder, filled by Magic_FindFirst and Magic_FindNext.
struct MagicFind
{
    int folder = 0;  ///< the folder walked (the library's own number)
    int next = 0;    ///< index of the entry after the one last listed
    int emitter = 0; ///< not 0 when the entry last listed is an emitter, 0 for a folder
    int mode = 0;    ///< the entry kinds listed (MAGIC_FIND_*)
};

/// A static atlas of a file, filled by Magic_GetStaticAtlas.
struct MagicStaticAtlas
{
    const char* file = nullptr; ///< the atlas image's file name; valid while the library lives
};

/// A point in screen space.
struct MagicPoint
{
    float x = 0.0f; ///< pixels to the right
    float y = 0.0f; ///< pixels downwards
};

/// A rendered particle list, filled by Magic_CreateFirstRenderedParticlesList and
/// Magic_CreateNextRenderedParticlesList.
struct MagicRenderedList
{
    int count = 0;             ///< particles in the list; 0 when there is no (further) list
    int texture = 0;           ///< the atlas index the list's quads sample
    std::uint8_t additive = 0; ///< not 0: additive blending; 0: normal alpha blending
    int list = 0;              ///< the list's number in its set (the library's own)
    unsigned set = 0;          ///< the set of lists it belongs to (the library's own)
};

/// One corner of a particle quad.
struct MagicVertex
{
    float x = 0.0f; ///< screen x, pixels
    float y = 0.0f; ///< screen y, pixels
    float u = 0.0f; ///< texture u in the atlas
    float v = 0.0f; ///< texture v in the atlas
};

/// One particle of a rendered list, filled by Magic_GetNextParticleVertexes.
struct MagicParticleQuad
{
    MagicVertex corners[4];  ///< the corners, clockwise on screen
    std::uint32_t color = 0; ///< the particle's colour, 0xAARRGGBB
};

/// Reads a particle file from memory (the library keeps its own copy). The file's handle, or 0
/// when the file is rejected.
MagicFile Magic_OpenFileInMemory(const char* data, std::size_t size);

/// Chooses the folder the next find walks and emitters load from: "" the root, ".." the parent,
/// otherwise a folder of that name inside the current one. MAGIC_FAILED (the current folder
/// unchanged) for an unknown folder, ".." at the root or an unknown file.
int Magic_SetCurrentFolder(MagicFile file, const char* path);

/// Starts a walk over the current folder's entries of the kinds in mode (MAGIC_FIND_*): the name
/// of the first such entry, or null when there is none or mode is not 1..3. The name stays valid
/// while the library lives.
const char* Magic_FindFirst(MagicFile file, MagicFind* find, int mode);

/// The name of the next entry of the walk, or null when there is none.
const char* Magic_FindNext(MagicFile file, MagicFind* find);

/// Loads the emitter of that name from the current folder: a new emitter handle, or 0.
MagicEmitter Magic_LoadEmitter(MagicFile file, const char* name);

/// A new emitter with the whole state of the given one (particles included), independent of it;
/// 0 for an unknown emitter.
MagicEmitter Magic_DuplicateEmitter(MagicEmitter emitter);

/// Releases the emitter; its handle is not valid afterwards.
int Magic_UnloadEmitter(MagicEmitter emitter);

/// The number of atlas images the file lists; 0 for an unknown file.
int Magic_GetStaticAtlasCount(MagicFile file);

/// Fills atlas with the file's atlas image number index. MAGIC_FAILED for a bad index or file.
int Magic_GetStaticAtlas(MagicFile file, int index, MagicStaticAtlas* atlas);

/// Sets the interpolation mode (see the top of this file).
int Magic_SetInterpolationMode(MagicEmitter emitter, bool on);

/// The interpolation mode; false for an unknown emitter.
bool Magic_IsInterpolationMode(MagicEmitter emitter);

/// Sets the loop mode (MAGIC_LOOP_*); MAGIC_FAILED (unchanged) for any other value.
int Magic_SetLoopMode(MagicEmitter emitter, int mode);

/// Whether the emitter is interrupted; false for an unknown emitter.
bool Magic_IsInterrupt(MagicEmitter emitter);

/// Interrupts the emitter (it emits nothing and finishes when its particles have died) or lets
/// it emit again.
int Magic_SetInterrupt(MagicEmitter emitter, bool on);

/// Whether the emitter has been moved to interval 1 and has neither finished nor been stopped.
bool Magic_InInterval(MagicEmitter emitter);

/// Restarts the emitter and runs it to its interval-1 point. The move is computed exactly:
/// speedFactor must be above 0 and reserved 0, neither changes the result.
int Magic_EmitterToInterval1(MagicEmitter emitter, float speedFactor, int reserved);

/// Stops the emitter: its particles are cleared and it leaves its interval.
int Magic_Stop(MagicEmitter emitter);

/// The emitter's own update step in milliseconds, from its file; 0 for an unknown emitter.
double Magic_GetUpdateTime(MagicEmitter emitter);

/// Advances the emitter by the given milliseconds (0 to 86,400,000, a day). False once it has
/// finished (it then leaves its interval), when it is not in its interval or unknown; a time
/// outside that range advances nothing and fails (the result then says whether it plays).
bool Magic_Update(MagicEmitter emitter, double milliseconds);

/// Sets how moving the emitter treats its particles (MAGIC_POSITION_*); MAGIC_FAILED
/// (unchanged) for any other value.
int Magic_SetEmitterPositionMode(MagicEmitter emitter, int mode);

/// Moves the emitter.
int Magic_SetEmitterPosition(MagicEmitter emitter, const MagicPoint* position);

/// Writes the emitter's position.
int Magic_GetEmitterPosition(MagicEmitter emitter, MagicPoint* position);

/// Sets how restarts draw random values (MAGIC_RANDOM_*); MAGIC_FAILED (unchanged) for any
/// other value.
int Magic_SetRandomMode(MagicEmitter emitter, int mode);

/// Takes a picture of the emitter's living particles as rendered lists and fills list with the
/// first (count 0 when it has none); later updates do not change the picture. A new picture
/// replaces the previous one, whichever emitter it was of.
int Magic_CreateFirstRenderedParticlesList(MagicEmitter emitter, MagicRenderedList* list);

/// Fills list with the next list of its picture (count 0 when there is none); MAGIC_FAILED with
/// count 0 when the picture has been replaced.
int Magic_CreateNextRenderedParticlesList(MagicRenderedList* list);

/// Fills quad with the next particle of the list last filled; MAGIC_FAILED when that list has
/// no further particle.
int Magic_GetNextParticleVertexes(MagicParticleQuad* quad);

namespace test
{
/// Test hook: the last reason a call failed, as written to stderr (empty before any).
std::string LastError();
} // namespace test

} // namespace magic
