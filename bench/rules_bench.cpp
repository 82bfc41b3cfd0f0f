// Refinement outcomes per second: one machine run's draw, over the shipped catalogue.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rules/item_calculator.h"
#include "rules/item_data.h"
#include "state/content.h"
#include "state/globals.h"

namespace {

struct Rules {
    orvane::Content content;
    orvane::Globals globals;
    std::unique_ptr<orvane::ItemData> item_data;
    eng::Random random{1};

    Rules() {
        if (auto error = orvane::Content::load(std::string(ORVANE_SOURCE_ASSETS) + "/data", content)) {
            std::fprintf(stderr, "%s\n", error->text().c_str());
            std::exit(1);
        }
        item_data = std::make_unique<orvane::ItemData>(content.items());
    }
};

Rules& rules() {
    static Rules r;
    return r;
}

void run(benchmark::State& state, const std::vector<std::pair<std::string, std::string>>& runs) {
    Rules& r = rules();
    orvane::ItemCalculator calc(*r.item_data, r.globals.game_data, r.random);
    size_t i = 0;
    for (auto _ : state) {
        const auto& [code, setting] = runs[i++ % runs.size()];
        benchmark::DoNotOptimize(calc.get_item(code, setting));
    }
    state.SetItemsProcessed(state.iterations());
}

// One 1:1 item refined at "1:1": a single line, the commonest run.
void BM_GetItemSingle(benchmark::State& state) {
    run(state, {{"m3f", "1:1"}});
}
// An ultra item broken down at "coarse": up to three lines, each a fresh draw.
void BM_GetItemSplit(benchmark::State& state) {
    run(state, {{"m6a", "coarse"}});
}
// Every catalogue item at every setting in turn.
void BM_GetItemEveryItemAndSetting(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> runs;
    for (const auto& item : rules().item_data->arr())
        if (!item.code.empty())
            for (size_t s = 0; s < 5; ++s)
                runs.emplace_back(item.code, std::string(orvane::ItemData::settings[s]));
    run(state, runs);
}

BENCHMARK(BM_GetItemSingle);
BENCHMARK(BM_GetItemSplit);
BENCHMARK(BM_GetItemEveryItemAndSetting);

}  // namespace

BENCHMARK_MAIN();
