#include "link_map.h"

#include <fstream>
#include <stdexcept>

namespace single_source {

std::vector<archive_member> read_link_map(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the link map " + file.string() + " (is the program built?)");
    std::vector<archive_member> members;
    std::string line;
    bool in_section = false;
    while (std::getline(in, line)) {
        // mold and lld write a table headed "VMA ... Symbol" instead, with no
        // section of archive members: read as GNU ld's, it would name none,
        // and every export would silently lack its library code.
        if (size_t first = line.find_first_not_of(' '); first != 0 && first != std::string::npos &&
                                                         line.compare(first, 3, "VMA") == 0)
            throw std::runtime_error("the link map " + file.string() +
                                     " is not GNU ld's (mold or lld wrote it): link the set's programs with the "
                                     "default linker");
        if (line.rfind("Archive member included", 0) == 0) {
            in_section = true;
            continue;
        }
        if (!in_section || line.empty()) continue;
        // Indented lines name the referencing file and symbol; a line at the
        // left margin either names a member, "ARCHIVE(MEMBER)", or starts the
        // next section, which ends this one.
        if (line[0] == ' ' || line[0] == '\t') continue;
        size_t open = line.find('(');
        size_t close = open == std::string::npos ? std::string::npos : line.find(')', open);
        std::string archive = open == std::string::npos ? "" : line.substr(0, open);
        if (close == std::string::npos || archive.size() < 2 ||
            archive.compare(archive.size() - 2, 2, ".a") != 0) {
            break;
        }
        archive_member m{std::filesystem::path(archive).filename().string(),
                         line.substr(open + 1, close - open - 1)};
        bool seen = false;
        for (const auto& earlier : members) {
            seen = seen || (earlier.archive == m.archive && earlier.member == m.member);
        }
        if (!seen) members.push_back(m);
    }
    return members;
}

} // namespace single_source
