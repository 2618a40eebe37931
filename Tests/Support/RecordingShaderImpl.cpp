#include "Tests/Support/RecordingShaderImpl.h"

#include "Tests/Support/RecordingRender.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum RecordingShaderImpl::Notify(const std::string& what)
{
    return static_cast<RecordingRender*>(GetRender())->Event(what + Name());
}

} // namespace test
