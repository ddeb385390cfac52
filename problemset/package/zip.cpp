// The zip of a package folder, through libzip. The folder's contents sit at
// the top of the archive (problem.yaml, data/, ...), with no folder above
// them: the form contest systems' problem imports read, where the zip's own
// name carries the short name. Entries are sorted and stamped with one fixed
// time, so the same folder always makes the same bytes.
#include "model/files.h"
#include "package/package.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <zip.h>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// 2025-09-01 00:00 UTC: any fixed stamp does; this one is the format's date.
constexpr time_t fixed_stamp = 1756684800;

// Directory iteration has no fixed order, so the sort is what makes two runs agree. Folders are
// listed as well, and each sorts before its own contents.
std::vector<fs::path> sorted_entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The text belongs to the archive, so it is copied into a string while the archive is still open.
std::string zip_error_text(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

} // namespace

// Builds the archive under a .part name and renames it once complete, so an older zip at zip_path
// stays whole until then.
bool write_zip(const std::string& folder, const std::string& zip_path, std::string& why) {
    std::string tmp = zip_path + ".part";
    std::remove(tmp.c_str());
    int code = 0;
    zip_t* archive = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        // A failed open leaves no archive to ask, only a code, which has to be wrapped in an error
        // object to get its text.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        why = "cannot make " + tmp + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    // Reads the error before the discard frees the archive. It serves only while the archive is
    // open.
    auto fail = [&](const std::string& what) {
        why = what + ": " + zip_error_text(archive);
        zip_discard(archive);
        std::remove(tmp.c_str());
        return false;
    };
    for (const fs::path& path : sorted_entries(folder)) {
        // For the folder out/foo, the file out/foo/data/sample/1.in is entered as
        // data/sample/1.in.
        std::string name = path.lexically_relative(folder).generic_string();
        zip_int64_t index;
        zip_uint32_t mode;
        if (fs::is_directory(path)) {
            index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            mode = 040755;
        } else {
            zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
            if (!source) return fail("cannot read " + path.string());
            index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
            // The archive owns the source once the add succeeds; after a failed add it is still
            // ours to free.
            if (index < 0) zip_source_free(source);
            mode = 0100644;
        }
        if (index < 0) return fail("cannot add " + name);
        // The files' own times and permissions would make the bytes differ between machines, so
        // both are replaced. The Unix mode sits in the upper 16 bits of the attributes, hence the
        // shift.
        if (zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), fixed_stamp, 0) != 0 ||
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             mode << 16) != 0)
            return fail("cannot stamp " + name);
    }
    // libzip reads the added files here, not when they are added, so they must stay in place until
    // now. A failed close leaves the archive open, which is why fail may discard it.
    if (zip_close(archive) != 0) return fail("cannot write " + tmp);
    // The archive is already closed, so fail cannot be used and the clean-up is done by hand.
    if (std::rename(tmp.c_str(), zip_path.c_str()) != 0) {
        why = "cannot rename " + tmp + " to " + zip_path;
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// Goes through the zip first, comparing bytes with the folder, then through the folder for files
// the zip lacks. It returns the first difference found.
std::string zip_differs(const std::string& zip_path, const std::string& folder) {
    int code = 0;
    zip_t* archive = zip_open(zip_path.c_str(), ZIP_RDONLY, &code);
    if (!archive) return "cannot be opened as a zip";
    std::map<std::string, bool> in_zip; // name -> matched a file of the folder
    std::string difference;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && difference.empty(); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            difference = "entry " + std::to_string(i) + " cannot be read";
            break;
        }
        std::string name = stat.name;
        // A name ending in a slash is a folder entry: it has no bytes to compare and need only
        // exist as a folder.
        if (!name.empty() && name.back() == '/') {
            if (!fs::is_directory(fs::path(folder) / name)) difference = name + " is in the zip, not in the folder";
            continue;
        }
        auto on_disk = read_whole((fs::path(folder) / name).string());
        if (!on_disk) {
            difference = name + " is in the zip, not in the folder";
            break;
        }
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        std::string bytes(static_cast<size_t>(stat.size), '\0');
        // An entry that cannot be opened counts as -1 bytes, which matches no size, so it is
        // reported as different, as is a short read.
        zip_int64_t got = file ? zip_fread(file, bytes.data(), stat.size) : -1;
        if (file) zip_fclose(file);
        if (got != static_cast<zip_int64_t>(stat.size) || bytes != *on_disk) difference = name + " differs from the folder's";
        in_zip[name] = true;
    }
    // Nothing was changed, so the archive is dropped without saving. The loop breaks instead of
    // returning so that this is always reached.
    zip_discard(archive);
    if (!difference.empty()) return difference;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().lexically_relative(folder).generic_string();
        if (!in_zip.count(name)) return name + " is in the folder, not in the zip";
    }
    return "";
}

} // namespace problemset
