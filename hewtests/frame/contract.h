// The contract shape of the four generators: "GEN contract SEED [L]" writes
// the program's own five test cases at an n and an h drawn over the whole
// input contract of the cutting problem (n up to 5000, h up to 10^9), each
// log-uniform, so that ten items and thousands, a bound of 3 and one of 10^9
// are all likely. SEED also picks which of the adaptive solver's strategies
// the file is for, judged by the solver's own pricing: the test-strength
// measure runs a surviving mutant on these files, and a strategy no file
// selects would leave its code untried.
//
// Without L the header carries the largest L the contract allows (the
// doubling-probe files: the largest L at which the probe still runs); the
// caller measures what the adaptive solver needs and runs the same command
// with that L. L never changes the heights: only "contract SEED" seeds the
// draws.
#pragma once

#include "gen_frame.h"
#include "strategies/pricing.h"

#include <vector>

// One kind of file: the strategy the adaptive solver must select for it,
// and whether n * h must pass 2^32, so that test cases whose heights lie
// near h sum past 32 bits (the answer is that sum). The doubling probe
// affords that only for a few items: its large kind's test cases are the
// frame's own, a few items near h among low ones, not the program's.
struct contract_target {
    hew::strategy strategy;
    bool large_sums = false;
};

// What one generator's builders can write: the kinds of file it makes, in
// seed order, and the least bound at which its builders give n valid heights
// (each within 0..h) without a failed draw.
struct contract_reach {
    std::vector<contract_target> targets;
    long long (*least_bound)(long long n);
};

// The first step of every generator: registers it and reads its
// parameters. Four or more parameters are the four numbers (registerGen over
// the whole command line, then read_params). "contract SEED [L]" seeds rnd
// from "contract SEED", then draws n and h for the kind of file SEED names,
// targets[SEED % size], with L as given or as above and param_b = SEED; a
// malformed one ends through the failure exit. A file of the probe's large
// kind is written here whole, and the program ends.
gen_params start_generator(int argc, char* argv[], const contract_reach& reach);
