// The small inputs a surviving mutant is tried on: every one must pass its
// problem's input validator (one that does not is dropped without a word,
// and the measure silently weakens), and the cutting problem's must reach
// every strategy its main solver can price, or a mutant in a strategy no
// small file selects can only ever be "presumed equivalent".
#include "mutants/mutants.h"
#include "run/process.h"
#include "strategies/pricing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace problemset;

TEST(SmallInputs, EveryOneIsValid) {
    const std::string scratch = (fs::temp_directory_path() / ("small-inputs-" + std::to_string(::getpid()))).string();
    fs::create_directories(scratch);
    for (std::string slug : {"hew", "rangeseek", "sigilcensus", "tilecheck", "triplan", "wheelrank"}) {
        std::vector<std::string> inputs = small_inputs(slug);
        EXPECT_GE(inputs.size(), 20u) << slug;
        std::set<std::string> distinct(inputs.begin(), inputs.end());
        EXPECT_EQ(distinct.size(), inputs.size()) << slug << ": the same input twice";
        for (size_t i = 0; i < inputs.size(); ++i) {
            std::string file = scratch + "/" + slug + ".in";
            ASSERT_TRUE(write_atomic(file, inputs[i]));
            run_limits limits;
            limits.cpu_seconds = 10;
            process_end end = run_process({std::string(BIN_DIR) + "/" + slug + "_input_validator"}, {file, "", ""}, limits);
            EXPECT_TRUE(end.exited && end.exit_status == 42) << slug << " input " << i << " refused:\n" << inputs[i];
        }
    }
    fs::remove_all(scratch);
}

TEST(SmallInputs, CuttingFilesReachEveryPricedStrategy) {
    std::set<hew::strategy> reached;
    for (const std::string& file : small_inputs("hew")) {
        std::istringstream in(file);
        uint32_t T = 0, n = 0, h = 0;
        in >> T >> n >> h;
        reached.insert(hew::select_strategy(n, h, 1000000000));
    }
    for (hew::strategy s : {hew::strategy::unit_sweep, hew::strategy::halving_cuts, hew::strategy::root_bands,
                            hew::strategy::step_bands})
        EXPECT_TRUE(reached.count(s)) << "no small file selects strategy " << static_cast<int>(s);
}

} // namespace
