// Small file helpers of the check: whole reads, writes that never leave a
// half-written file under the final name, content hashes, cache keys.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace problemset {

std::optional<std::string> read_whole(const std::string& path);

// A path as messages show it: relative to the working folder when it lies
// below it, else as given.
std::string shown_path(const std::string& path);

// A regular file the process may execute.
bool executable(const std::string& path);

// Writes under a temporary name in the same folder and renames: a reader (or
// an interrupted run) sees the old file or the new one, never a part.
bool write_atomic(const std::string& path, std::string_view content);

// Writes CONTENT to PATH (replacing it) with the permission bits of the file
// MODE_OF, through a descriptor that no program started meanwhile by
// another thread inherits: a script still open for writing in some other
// process cannot be run ("Text file busy"). False when it cannot.
bool write_closed_on_exec(const std::string& path, std::string_view content, const std::string& mode_of);

// 64-bit FNV-1a as 16 hex digits.
std::string hash_hex(std::string_view bytes);

// The files of `paths` whose bytes repeat an earlier one's, in the order of
// `paths`: each with the index of the first file holding the same bytes. Only
// a hash of each file is kept while going through them (test data can be
// large); the bytes themselves decide when two hashes meet. A file that
// cannot be read repeats nothing: what reads it names it. `read` may stand
// for a part of each file (what of an executable is loaded, say).
struct repeated_file {
    size_t index;
    size_t first;
};
using file_reader = std::optional<std::string> (*)(const std::string& path);
std::vector<repeated_file> repeated_files(const std::vector<std::string>& paths, file_reader read = read_whole);

// A file made by a program is fresh when its sidecar PATH.key holds the key
// it was made under. The key is dropped before the file is remade and written
// last, so an interrupted run never leaves a key beside the wrong bytes.
bool cache_fresh(const std::string& path, const std::string& key);
void cache_forget(const std::string& path);
bool cache_remember(const std::string& path, const std::string& key);

// The hash of each program binary, read once per check.
struct program_hashes {
    std::mutex lock;
    std::map<std::string, std::string> by_path;
};
std::string program_hash(program_hashes& memo, const std::string& path);

} // namespace problemset
