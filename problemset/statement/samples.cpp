// The samples a statement shows: a batch sample's input and answer, an
// interactive sample's exchange from its .interaction file.
#include "model/files.h"
#include "statement/statement.h"

#include <algorithm>
#include <sstream>

namespace problemset {

// Faults are added to errors, not thrown, and reading goes on, so one call reports every bad line
// of the file.
std::vector<dialogue_line> parse_interaction(const std::string& text, const std::string& shown,
                                             std::vector<std::string>& errors) {
    std::vector<dialogue_line> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // An empty line is an error too: a blank message has to be written as a lone '<' or '>'.
        // number has already counted the line, so later errors still name the right one.
        if (line.empty() || (line[0] != '<' && line[0] != '>')) {
            errors.push_back(shown + ":" + std::to_string(number) +
                             ": a line of an interaction starts with '<' (the judge sent it) or '>' (the "
                             "submission sent it)");
            continue;
        }
        // Only the sigil is cut: "< 5" gives the text " 5", its space kept.
        lines.push_back({line[0] == '<', line.substr(1)});
    }
    return lines;
}

std::vector<sample_text> read_samples(const statement_problem& problem, std::vector<std::string>& errors) {
    std::vector<sample_text> samples;
    const std::string dir = problem.folder + "/data/sample/";
    // A failed read leaves an error and yields empty text, so the sample is still added and its
    // place in the list holds.
    auto read = [&](const std::string& path) {
        std::optional<std::string> text = read_whole(path);
        if (!text) errors.push_back(shown_path(path) + ": cannot be read");
        return text.value_or("");
    };
    for (const std::string& name : problem.samples) {
        sample_text sample;
        sample.name = name;
        if (problem.interactive) {
            const std::string path = dir + name + ".interaction";
            sample.dialogue = parse_interaction(read(path), shown_path(path), errors);
        } else {
            sample.input = read(dir + name + ".in");
            sample.answer = read(dir + name + ".ans");
        }
        samples.push_back(sample);
    }
    for (const std::string& file : problem.downloads) {
        // The dot keeps sample "1" from claiming "10.in.download".
        auto owner = std::find_if(samples.begin(), samples.end(), [&](const sample_text& sample) {
            return file.rfind(sample.name + ".", 0) == 0;
        });
        if (owner == samples.end()) {
            errors.push_back(shown_path(dir + file) + ": a download of no sample (name it after one: NAME.in.download)");
            continue;
        }
        // "1.in.download" is 13 characters, less 9 leaves "1.in". load_statement_problem lists
        // only names longer than ".download", so the subtraction cannot wrap.
        owner->downloads.push_back({file.substr(0, file.size() - std::string(".download").size()), read(dir + file)});
    }
    return samples;
}

} // namespace problemset
