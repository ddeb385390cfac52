// Compiling single-file C++ programs as a contest system does, in parallel,
// with the binaries kept by the hash of their source and the command: what
// was compiled once (a package's submission, a source mutant) is copied
// from the cache the next time, and what failed once fails again at once.
#pragma once

#include "run/progress.h"

#include <string>
#include <vector>

namespace problemset {

// How a contest system compiles a single-file C++ program, and nothing more:
// the time limit written into a package is inferred from these builds.
extern const std::vector<std::string> contest_flags;

struct compile_job {
    std::string source;
    std::string binary;
    std::vector<std::string> flags = contest_flags;
};

std::string flags_text(const std::vector<std::string>& flags);

// A compiler (or interpreter) as the key of what it built: its real path and
// the time it was installed, so that an upgraded one does not reuse what the
// old one built in a cache that outlives it.
std::string compiler_identity(const std::string& compiler);

// Many programs that differ only after their #include lines (a solver's
// source mutants) compile faster through one precompiled header of those
// lines: about 40% of a compile is parsing the standard headers.
// The leading comment, blank and #include <...> lines of a source; empty
// when there is none.
std::string include_prefix(const std::string& source);
// The job that compiles HEADER into HEADER.gch beside it, with the contest
// flags (GCC uses a precompiled header only when built with the same ones).
compile_job precompiled_header_job(const std::string& header);
// The contest flags with HEADER included first. The program is the same with
// or without the .gch: the header holds only the source's own leading
// includes, which the source then includes again as no-ops.
std::vector<std::string> flags_including(const std::string& header);

// The flags without their warning options (-W..., but not the -Wl, -Wa and
// -Wp pass-throughs): those change what the compiler says, never the code it
// writes. A program compiled with them is cached as compiled without them
// too, so that the export check's compiles (warnings as errors) serve the
// packages' (none), while a compile with warnings is never served by one
// that did not look for them.
std::vector<std::string> without_warning_options(const std::vector<std::string>& flags);

// WORK/package-check/compiled: the cache every compile of the command shares;
// the folder named by PROBLEMSET_COMPILE_CACHE instead when that is set, so
// that runs in other work folders (the test command's two build trees run
// the same tests on the same sources) compile each program once.
std::string compile_cache(const std::string& work_dir);

// Compiles every job on `workers` workers, shown on the progress line as
// SLUG's "compiling" phase. One entry per job: empty when its binary is in
// place, else why not (the command and the compiler's first lines).
std::vector<std::string> compile_programs(progress& line, int workers, const std::string& slug,
                                          const std::vector<compile_job>& jobs, const std::string& cache);

} // namespace problemset
