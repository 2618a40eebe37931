// The benchmark program: every benchmark below Tests/Benchmark. Run by scripts/bench, not by
// the tests; each benchmark makes its own data in a temporary folder of its own.

#include "Tests/Support/TestApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    test::ResetEngine();
    return 0;
}
