#include "Tools/SceneWriter/SceneWriter.h"

#include "Tools/SceneWriter/ByteSink.h"

namespace scenewriter
{

namespace
{

void PutEnvelope(ByteSink& sink, const EnvelopeDesc& envelope)
{
    sink.U32(static_cast<std::uint32_t>(envelope.keys.size()));
    sink.U32(envelope.pre);
    sink.U32(envelope.post);
    for (const animation::EnvelopeKey& key : envelope.keys)
    {
        sink.F32(key.value);
        sink.F32(key.time);
        sink.U32(key.shape);
        sink.F32(key.p0);
        sink.F32(key.p1);
        sink.F32(key.p2);
        sink.F32(key.p3);
        sink.F32(key.unused0);
        sink.F32(key.unused1);
    }
}

void PutObject(ByteSink& sink, const SceneObjectDesc& object)
{
    sink.String(object.name);
    sink.String(object.library);
    sink.String(object.mesh);
    sink.U32(object.parent);
    sink.U32(object.additive);
    sink.U32(object.ownAlpha);
    sink.U32(object.colour);
    // The reader takes colour envelopes only when the flag is exactly 1.
    if (object.colour == 1)
    {
        for (const EnvelopeDesc& envelope : object.colourChannels)
            PutEnvelope(sink, envelope);
    }
    for (const EnvelopeDesc& envelope : object.channels)
        PutEnvelope(sink, envelope);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

animation::EnvelopeKey Key(float time, float value, std::uint32_t shape, float p0, float p1, float p2, float p3)
{
    animation::EnvelopeKey key;
    key.time = time;
    key.value = value;
    key.shape = shape;
    key.p0 = p0;
    key.p1 = p1;
    key.p2 = p2;
    key.p3 = p3;
    return key;
}

EnvelopeDesc Constant(float value)
{
    EnvelopeDesc envelope;
    envelope.pre = BEHAVIOUR_CONSTANT;
    envelope.post = BEHAVIOUR_CONSTANT;
    envelope.keys = {Key(0.0f, value)};
    return envelope;
}

EnvelopeDesc Linear(const std::vector<std::pair<float, float>>& points)
{
    EnvelopeDesc envelope;
    envelope.pre = BEHAVIOUR_CONSTANT;
    envelope.post = BEHAVIOUR_CONSTANT;
    for (const auto& [time, value] : points)
        envelope.keys.push_back(Key(time, value));
    return envelope;
}

SceneObjectDesc::SceneObjectDesc(std::string name) : name(std::move(name))
{
    for (EnvelopeDesc& channel : channels)
        channel = Constant(0.0f);
    channels[SCALE_X] = channels[SCALE_Y] = channels[SCALE_Z] = Constant(1.0f);
    for (EnvelopeDesc& channel : colourChannels)
        channel = Constant(1.0f);
    colourChannels[3] = Constant(0.0f);
}

std::vector<std::uint8_t> WriteEnvelope(const EnvelopeDesc& envelope)
{
    ByteSink sink;
    PutEnvelope(sink, envelope);
    return sink.Take();
}

std::vector<std::uint8_t> WriteScene(const SceneDesc& scene)
{
    ByteSink sink;
    sink.String(scene.header);
    sink.F32(scene.start);
    sink.F32(scene.end);
    sink.U32(static_cast<std::uint32_t>(scene.objects.size()));
    for (const SceneObjectDesc& object : scene.objects)
        PutObject(sink, object);
    return sink.Take();
}

} // namespace scenewriter
