// libFuzzer harness of the scene reader: any bytes are read as a ".scn" scene; a scene that
// reads is evaluated at a spread of times, every channel of every object, and its parent links
// are checked to end (no cycle survives the reader). Built only with -DOB_FUZZ=ON (see README).

#include "Core/Animation/AnimData.h"
#include "Core/Animation/SceneObject.h"
#include "Core/Base/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

/// Times that reach before, inside and after any reasonable keys, and the odd ones.
constexpr float kTimes[] = {-1e30f, -3.5f, -0.25f, 0.0f, 0.0001f, 0.5f, 1.0f, 1.0001f, 2.75f, 1e6f};

void Evaluate(const animation::Envelope& envelope)
{
    for (const float time : kTimes)
        static_cast<void>(envelope.Evaluate(time));
}

/// Follows each object's parent links; more links than objects means a cycle got through.
void CheckParents(const animation::AnimData& scene)
{
    const std::size_t count = scene.GetObjectCount();
    for (std::size_t start = 0; start < count; ++start)
    {
        std::size_t at = start;
        for (std::size_t steps = 0; at < count; ++steps)
        {
            if (steps > count)
                std::abort();
            const animation::SceneObject& object = *scene.GetObject(at);
            at = object.HasParent() ? object.GetParentIndex() : count;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    base::MemoryStream stream(data, static_cast<unsigned>(size));
    animation::AnimData scene;
    if (scene.ReadScene(stream) != OB_OK)
        return 0;
    CheckParents(scene);
    for (std::size_t i = 0; i < scene.GetObjectCount(); ++i)
    {
        const animation::SceneObject& object = *scene.GetObject(i);
        for (int channel = 0; channel < animation::SceneObject::CHANNEL_COUNT; ++channel)
            Evaluate(object.GetEnvelope(channel));
        if (object.GetColor() == nullptr)
            continue;
        for (int channel = 0; channel < animation::SceneColor::COLOR_COUNT; ++channel)
            Evaluate(object.GetColor()->GetEnvelope(channel));
    }
    return 0;
}
