/*
 * Reads, writes, compares and hashes files, answering with an empty optional or false when a file
 * cannot be opened or written. The cache functions keep a key beside a made file through
 * read_whole and write_atomic; the caller forgets the key, remakes the file, then remembers the
 * key. repeated_files and program_hash both rest on hash_hex. The one state shared between threads
 * is the memo handed to program_hash, guarded by its own lock.
 */
#include "model/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace problemset {

// access alone would also accept a folder, whose execute bit means it may be entered, so the file
// type is tested too.
bool executable(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    // An empty file inserts nothing and sets the fail bit of `all`, yet str() still gives "", so
    // empty and unreadable files stay apart.
    all << in.rdbuf();
    return all.str();
}

bool write_atomic(const std::string& path, std::string_view content) {
    // The temporary name is unique per process and thread, since several
    // workers may write beside each other.
    std::ostringstream tmp;
    tmp << path << ".tmp." << ::getpid() << "." << std::this_thread::get_id();
    {
        std::ofstream out(tmp.str(), std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Flushing here shows a full disk while the old file is still in place; the block then
        // closes the stream before the rename.
        if (!out.flush()) {
            std::remove(tmp.str().c_str());
            return false;
        }
    }
    if (std::rename(tmp.str().c_str(), path.c_str()) != 0) {
        std::remove(tmp.str().c_str());
        return false;
    }
    return true;
}

bool write_closed_on_exec(const std::string& path, std::string_view content, const std::string& mode_of) {
    struct stat source {};
    if (::stat(mode_of.c_str(), &source) != 0) return false;
    ::unlink(path.c_str()); // a file of another mode, or one still open elsewhere, is not written through
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, source.st_mode & 07777);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, source.st_mode & 07777) == 0; // whatever the umask took away
    // write may take fewer bytes than asked, so the loop goes on from `done`; a signal just
    // repeats the call.
    for (size_t done = 0; ok && done < content.size();) {
        ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) continue;
        ok = put > 0;
        if (ok) done += static_cast<size_t>(put);
    }
    // close comes first in the condition so that the descriptor is released even after a failed
    // write.
    return ::close(fd) == 0 && ok;
}

std::vector<repeated_file> repeated_files(const std::vector<std::string>& paths, file_reader read) {
    // Per hash and size, the files with distinct bytes that have it: one,
    // unless two different files collide.
    std::map<std::string, std::vector<size_t>> holders;
    std::vector<repeated_file> repeats;
    for (size_t i = 0; i < paths.size(); ++i) {
        auto bytes = read(paths[i]);
        if (!bytes) continue;
        auto& same_hash = holders[hash_hex(*bytes) + ":" + std::to_string(bytes->size())];
        // Files with contents A, B, A, A give {2, 0} and {3, 0}: a repeat is never added to the
        // holders, so later ones point at the first too.
        auto first = std::find_if(same_hash.begin(), same_hash.end(),
                                  [&](size_t earlier) { return read(paths[earlier]) == bytes; });
        if (first == same_hash.end()) {
            same_hash.push_back(i);
        } else {
            repeats.push_back({i, *first});
        }
    }
    return repeats;
}

std::string shown_path(const std::string& path) {
    std::error_code ec;
    std::filesystem::path rel = std::filesystem::path(path).lexically_relative(std::filesystem::current_path(ec));
    // From /w, /w/p/a is shown as p/a, while /x would become ../x and stays /x. A path given as
    // relative has no relation to the absolute working folder, comes out empty and is returned
    // unchanged.
    if (ec || rel.empty() || rel.native().rfind("..", 0) == 0) return path;
    return rel.string();
}

std::string hash_hex(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    // unsigned char keeps bytes above 127 from being sign-extended into the upper bits; the
    // multiplication wraps modulo 2^64, as the hash intends.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the lowest digit at the right, so leading zeros stay and the text has 16
    // characters whatever the value.
    for (int i = 15; i >= 0; --i, h >>= 4) text[static_cast<size_t>(i)] = digits[h & 15];
    return text;
}

bool cache_fresh(const std::string& path, const std::string& key) {
    auto stored = read_whole(path + ".key");
    return stored && *stored == key && ::access(path.c_str(), R_OK) == 0;
}

void cache_forget(const std::string& path) { std::remove((path + ".key").c_str()); }

bool cache_remember(const std::string& path, const std::string& key) { return write_atomic(path + ".key", key); }

std::string program_hash(program_hashes& memo, const std::string& path) {
    {
        std::lock_guard<std::mutex> hold(memo.lock);
        auto it = memo.by_path.find(path);
        if (it != memo.by_path.end()) return it->second;
    }
    // The file is read without the lock, so other threads are not held up; two of them may hash
    // the same path at once, and the later store wins. An unreadable file is remembered as well.
    auto bytes = read_whole(path);
    std::string hash = bytes ? hash_hex(*bytes) : "unreadable";
    std::lock_guard<std::mutex> hold(memo.lock);
    memo.by_path[path] = hash;
    return hash;
}

} // namespace problemset
