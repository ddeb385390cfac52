// A package's constants (problem.yaml's `constants`) put into the files that
// use them: validators, submissions, included files and test_group.yaml
// write {{name}} or {{name.variant}} where the value goes, so that a bound
// is written once for all of them.
#pragma once

#include <map>
#include <string>

namespace problemset {

// "name" -> its value, "name.variant" -> that variant's text.
using package_constants = std::map<std::string, std::string>;

// TEXT with every {{key}} of CONSTANTS replaced by its value; a {{...}} that
// names no constant stays as it is.
std::string with_constants(const std::string& text, const package_constants& constants);

} // namespace problemset
