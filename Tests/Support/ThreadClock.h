#pragma once

namespace test
{

/// The processor time the calling thread has used, in seconds. For tests that bound how long
/// work on their own thread takes: other processes of a busy machine do not count.
double ThreadSeconds();

} // namespace test
