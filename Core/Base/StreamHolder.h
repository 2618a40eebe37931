#pragma once

#include "Core/Base/Stream.h"

#include <memory>

namespace base
{

/// An owning pointer to a stream: deletes it through its virtual destructor when it goes.
/// Whoever opens a stream for the length of a function holds it in one; containers hand their
/// streams out in one (empty when nothing could be opened).
using StreamHolder = std::unique_ptr<Stream>;

} // namespace base
