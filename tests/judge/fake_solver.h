// Fake solvers for the judge's own tests: small shell scripts that send fixed
// lines, each followed by reading one reply, so that a test controls exactly
// what the judge receives.
#pragma once

#include <string>
#include <vector>

namespace fake {

// Reads the header, then for every line: sends it and reads one reply; a
// reply of "-1" ends it at once with status 0, as the protocol asks. Ends with
// exit status `status` after the last line.
inline std::vector<std::string> scripted(const std::vector<std::string>& lines, int status = 0) {
    std::string script = "read header";
    for (const auto& line : lines) {
        script += "; printf '%s\\n' '" + line + "'; read reply; [ \"$reply\" = -1 ] && exit 0";
    }
    script += "; exit " + std::to_string(status);
    return {"/bin/sh", "-c", script};
}

// Any shell command as a solver.
inline std::vector<std::string> shell(const std::string& script) { return {"/bin/sh", "-c", script}; }

} // namespace fake
