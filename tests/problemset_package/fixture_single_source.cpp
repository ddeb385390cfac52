// The single-file exporter's stand-in for the fixture problems: their
// programs are single files already, so exporting one is copying its source.
// Same command line as the project's exporter: PROGRAM [-o FILE].
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "-o")) {
        std::fprintf(stderr, "usage: fixture_single_source PROGRAM [-o FILE]\n");
        return 2;
    }
    std::string program = argv[1];
    std::ifstream in(std::string(FIXTURE_PROGRAMS_DIR) + "/" + program + ".cpp", std::ios::binary);
    if (!in || program.find('/') != std::string::npos) {
        std::fprintf(stderr, "fixture_single_source: unknown program %s\n", program.c_str());
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    if (argc == 2) {
        std::cout << source.str();
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << source.str();
    return out.flush() ? 0 : 1;
}
