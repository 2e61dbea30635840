/*
 * Registers the product and unit benchmarks and runs those the command line selects, with one
 * environment alive from before registration until the end.
 */
#include "ProductBenchmarks.h"
#include "UnitBenchmarks.h"
#include "support/Environment.h"

#include <benchmark/benchmark.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    const kiv::test::Environment environment;
    kiv::test::addProductBenchmarks();
    kiv::test::addUnitBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
