// The start-up cost of the catalogue: reading and checking every record, and generating
// every element tile and crystal picture as SVG text (the most of it).
#include "backends/platform/SdlAssetReader.h"
#include "content/catalogue/CatalogueLoader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_LoadCatalogueWithPictures(benchmark::State& state) {
    const backends::SdlAssetReader assets(DRUSE_BUILT_ASSETS);
    for (auto _ : state) {
        std::string error;
        auto catalogue = content::CatalogueLoader::Load(assets, "catalogue", &error);
        if (!catalogue) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_LoadCatalogueWithPictures)->Unit(benchmark::kMillisecond);

} // namespace
