// single_source: writes one program of the set as one self-contained C++
// source file (see README.md here).
//
//   single_source PROGRAM [--bin DIR] [--testlib] [-o FILE]
//   single_source --list [--bin DIR]
//
// --bin DIR takes the manifests of the build whose programs are in DIR
// (DIR/../single_source); --targets DIR names a manifest folder directly (the
// tests' fixture tree has its own). Exit status 0 on success, 2 for a usage
// error or an unknown program, 1 when the export fails.
#include "assemble.h"
#include "manifest.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

int usage(const std::string& why) {
    std::cerr << "single_source: " << why << "\n"
              << "usage: single_source PROGRAM [--bin DIR] [--testlib] [-o FILE]\n"
              << "       single_source --list [--bin DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path manifests = SINGLE_SOURCE_MANIFESTS;
    single_source::export_request request;
    request.tree = SINGLE_SOURCE_TREE;
    std::string out_file;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        if (arg == "--list") list = true;
        else if (arg == "--testlib") request.testlib_form = true;
        else if (arg == "--bin" && has_value) manifests = fs::path(argv[++i]) / ".." / "single_source";
        else if (arg == "--targets" && has_value) manifests = argv[++i];
        else if (arg == "-o" && has_value) out_file = argv[++i];
        else if (!arg.empty() && arg[0] == '-') return usage("unknown or incomplete option " + arg);
        else if (request.program.empty()) request.program = arg;
        else return usage("one program at a time (" + request.program + ", " + arg + ")");
    }
    if (list == !request.program.empty()) return usage("name one program, or --list");

    try {
        auto all = single_source::read_manifests(manifests);
        if (list) {
            for (const auto& name : single_source::program_names(all)) std::cout << name << "\n";
            return 0;
        }
        std::ifstream layer_file(manifests / "testlib_layer");
        std::string layer;
        if (layer_file && std::getline(layer_file, layer)) request.testlib_layer = layer;
        if (layer_file && std::getline(layer_file, layer)) request.testlib_dir = layer;

        auto names = single_source::program_names(all);
        if (std::find(names.begin(), names.end(), request.program) == names.end()) {
            std::cerr << "single_source: unknown program " << request.program
                      << " (single_source --list names every program)\n";
            return 2;
        }
        single_source::export_plan plan;
        try {
            plan = single_source::plan_export(all, request);
        } catch (const std::invalid_argument& e) {
            std::cerr << "single_source: " << e.what() << "\n";
            return 2;
        }
        std::string text = single_source::render_export(plan, request);
        if (out_file.empty()) {
            std::cout << text;
            return std::cout.flush() ? 0 : 1;
        }
        std::ofstream out(out_file, std::ios::binary);
        out << text;
        if (!out.flush()) {
            std::cerr << "single_source: cannot write " << out_file << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "single_source: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
