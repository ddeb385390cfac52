// What goes into one program's single file, and the file itself.
#pragma once

#include "manifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace single_source {

struct export_request {
    std::string program;
    bool testlib_form = false;               // include a real testlib.h instead of the layer
    std::filesystem::path tree;              // the project's source tree
    std::filesystem::path testlib_layer;     // the project's compatible testlib layer (may be empty)
    std::filesystem::path testlib_dir;       // a real testlib.h's folder the build uses (may be empty)
};

struct export_plan {
    std::vector<std::string> kept_includes;          // standard (and testlib) includes, each once
    std::vector<std::filesystem::path> headers;      // dependency order
    std::vector<std::filesystem::path> library_sources;
    std::vector<std::filesystem::path> own_sources;
};

// Decides the pieces of one program from the manifests and its link map.
// Throws std::runtime_error when something the plan needs is missing or
// ambiguous, or when the testlib form is asked of a program that does not
// use the layer.
export_plan plan_export(const std::vector<target_manifest>& manifests, const export_request& request);

// The single file: a short head, the kept includes, then every piece with a
// line naming its source, without #pragma once and the project's includes.
std::string render_export(const export_plan& plan, const export_request& request);

} // namespace single_source
