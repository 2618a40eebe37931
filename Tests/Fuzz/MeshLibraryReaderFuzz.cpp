// libFuzzer harness of the mesh library reader: any bytes are read as a ".lib" library; in a
// library that reads, every index of every mesh must name one of the mesh's own vertices, whose
// positions are read as a draw would. Built only with -DOB_FUZZ=ON (see README).

#include "Core/Animation/Mesh.h"
#include "Core/Animation/MeshLibrary.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Render/SVertex2D.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    base::MemoryStream stream(data, static_cast<unsigned>(size));
    lightwave::MeshLibrary library;
    if (library.ReadLibrary(stream) != OB_OK)
        return 0;
    volatile float sum = 0.0f;
    for (const lightwave::Mesh& mesh : library.GetMeshes())
    {
        if (mesh.GetIndexCount() % 3 != 0)
            std::abort();
        for (unsigned i = 0; i < mesh.GetIndexCount(); ++i)
        {
            const std::uint32_t index = mesh.GetIndices()[i];
            if (index >= mesh.GetVertexCount())
                std::abort();
            sum = sum + mesh.GetVertices()[index].x;
        }
        if (library.FindMesh(mesh.GetName()) == nullptr)
            std::abort();
    }
    return 0;
}
