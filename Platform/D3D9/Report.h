#pragma once

#include <string>

namespace d3d9
{

/// Writes a diagnostic line of the stand-in ("d3d9: " + message) to stderr, where the debugger
/// output of a Windows program would show the runtime's messages.
void Report(const std::string& message);

} // namespace d3d9
