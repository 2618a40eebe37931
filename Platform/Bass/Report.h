#pragma once

#include <string>

namespace bass::detail
{

/// Writes a diagnostic line of the library ("bass: " + message) to stderr.
void Report(const std::string& message);

} // namespace bass::detail
