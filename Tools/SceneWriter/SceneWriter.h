#pragma once

#include "Core/Animation/EnvelopeKey.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Writes scenes (".scn") and their envelopes in the form the engine reads them
// (animation::AnimData, animation::SceneObject, animation::Envelope). Values are written as
// given, unchecked, so that tests can write broken files too.

namespace scenewriter
{

/// Behaviour codes before the first and after the last key.
enum EnvelopeBehaviour : std::uint32_t
{
    BEHAVIOUR_RESET = 0,         ///< 0
    BEHAVIOUR_CONSTANT = 1,      ///< the end key's value
    BEHAVIOUR_REPEAT = 2,        ///< repeat the keys
    BEHAVIOUR_OSCILLATE = 3,     ///< repeat, every other period mirrored
    BEHAVIOUR_OFFSET_REPEAT = 4, ///< repeat, shifted by last minus first value each period
    BEHAVIOUR_LINEAR = 5,        ///< extrapolate along the end span
};

/// An envelope: its behaviours and keys (in time order).
struct EnvelopeDesc
{
    std::uint32_t pre = BEHAVIOUR_RESET;      ///< behaviour before the first key
    std::uint32_t post = BEHAVIOUR_RESET;     ///< behaviour after the last key
    std::vector<animation::EnvelopeKey> keys; ///< the keys
};

/// One key: value at time, ending a span of shape, with the shape's parameters p0 to p3.
animation::EnvelopeKey Key(float time, float value, std::uint32_t shape = animation::SHAPE_LINEAR, float p0 = 0.0f,
                           float p1 = 0.0f, float p2 = 0.0f, float p3 = 0.0f);
/// An envelope of the one value value.
EnvelopeDesc Constant(float value);
/// An envelope through (time, value) points joined by straight lines, holding the end values
/// before and after.
EnvelopeDesc Linear(const std::vector<std::pair<float, float>>& points);

/// One scene object. By default it shows no mesh, has no parent, is placed at the origin with
/// scale 1 and is opaque.
struct SceneObjectDesc
{
    /// Channels of the object, in stored order.
    enum Channel
    {
        POSITION_X = 0, ///< position x
        POSITION_Y,     ///< position y
        POSITION_Z,     ///< position z
        HEADING,        ///< rotation about y
        PITCH,          ///< rotation about x
        BANK,           ///< rotation about z
        SCALE_X,        ///< scale x
        SCALE_Y,        ///< scale y
        SCALE_Z,        ///< scale z
        DISSOLVE,       ///< 0 opaque, 1 gone
        CHANNEL_COUNT,  ///< the number of channels
    };

    /// An object called name with the default channels.
    explicit SceneObjectDesc(std::string name = {});

    std::string name;                                 ///< the object's name
    std::string library = "null";                     ///< mesh library name ("null": no mesh)
    std::string mesh = "null";                        ///< mesh name in the library ("null": no mesh)
    std::uint32_t parent = 0;                         ///< 0 none, else the parent's index + 1
    std::uint32_t additive = 0;                       ///< 1: additive blending
    std::uint32_t ownAlpha = 0;                       ///< 1: does not inherit its ancestors' alpha
    std::uint32_t colour = 0;                         ///< 1: the colour envelopes are written
    std::array<EnvelopeDesc, 4> colourChannels;       ///< red, green, blue, tint amount
    std::array<EnvelopeDesc, CHANNEL_COUNT> channels; ///< the channels (Channel order)
};

/// A scene: a header, its start and end times and its objects.
struct SceneDesc
{
    std::string header = "LWSC";          ///< kept by the reader, not interpreted
    float start = 0.0f;                   ///< start time in seconds
    float end = 0.0f;                     ///< end time in seconds
    std::vector<SceneObjectDesc> objects; ///< the objects, in order
};

/// The stored form of an envelope: u32 key count, u32 pre, u32 post, 36 bytes per key.
std::vector<std::uint8_t> WriteEnvelope(const EnvelopeDesc& envelope);
/// The ".scn" file of a scene.
std::vector<std::uint8_t> WriteScene(const SceneDesc& scene);

} // namespace scenewriter
