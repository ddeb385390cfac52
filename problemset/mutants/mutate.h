// Source mutants of a C++ program: small edits of the kinds a programmer
// gets wrong (a comparison off by one, a sign, a constant, a type too
// narrow, a statement forgotten), made by a fixed set of operators over the
// program's tokens. Pure functions of the source text: the same source gives
// the same mutants in the same order.
#pragma once

#include "model/source_tokens.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace problemset {

// The operators, in the order their mutants are listed for one place:
//   relational  <  <=, <= <, > >=, >= >, == !=, != ==   (comparisons, not template brackets)
//   arithmetic  binary + -, - +, += -=, -= +=, ++ --, -- ++
//   constant    a decimal integer literal of at most 100 moved by one, up and down
//   logical     && ||, || &&
//   narrow      long long, int64_t, uint64_t to their 32-bit counterparts
//   statement   an expression statement, break or continue removed
//   return      an early return removed (one with more code after it in its block, or an if's body)
//   loop_bound  the bound of a for loop's comparison moved by one, up and down
extern const std::vector<std::string> mutation_operators;

struct mutant {
    size_t index = 0;        // its place in the full list of the source (stable under sampling)
    std::string op;          // one of mutation_operators
    int line = 0;            // line of the edit in the source
    size_t offset = 0;       // the bytes replaced
    size_t length = 0;
    std::string replacement;
    std::string old_text;    // the source line before and after the edit, trimmed
    std::string new_text;
    bool in_code_block = false; // narrow only: the edit lies in a function body (or a block within one),
                                // not at namespace or class scope nor in a brace initialiser
};

// Every mutant of the source, in order of place, then operator.
std::vector<mutant> make_mutants(std::string_view source);

// The mutated source.
std::string apply_mutant(std::string_view source, const mutant& m);

// At most max of them (0: all), drawn with a fixed seed, kept in their order:
// the same list and max give the same sample.
std::vector<mutant> sample_mutants(const std::vector<mutant>& all, size_t max);

// "name" of the mutant as files and reports show it: "m0042".
std::string mutant_name(const mutant& m);

} // namespace problemset
