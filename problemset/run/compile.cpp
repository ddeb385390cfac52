#include "run/compile.h"

#include "model/files.h"
#include "model/source_tokens.h"
#include "model/text_lines.h"
#include "run/parallel.h"
#include "run/process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace problemset {

const std::vector<std::string> contest_flags = {"-std=c++20", "-O2"};

namespace {

// The flags as the key of a cached binary: a header given with -include
// stands for its content, not its path, so that the same program compiled
// from another work folder (its header in another place) is found again.
std::string flags_key(const std::vector<std::string>& flags) {
    std::string key;
    for (size_t i = 0; i < flags.size(); ++i) {
        key += (key.empty() ? "" : " ") + flags[i];
        if (flags[i] == "-include" && i + 1 < flags.size()) {
            auto header = read_whole(flags[++i]);
            key += header ? " <" + hash_hex(*header) + "-" + std::to_string(header->size()) + ">" : " " + flags[i];
        }
    }
    return key;
}

// Stands for the source's path in a cached complaint.
const std::string source_placeholder = "\x01source\x01";

// What runs the compiler: the huge-page preload the build made
// (tools/compiler_huge_pages.cpp, in the lib folder beside this program's
// bin folder) and glibc's huge-page setting, through env, when that library
// is there; nothing otherwise. The compiler's output is the same either way,
// in less time.
std::vector<std::string> compiler_environment() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    fs::path library = self.parent_path().parent_path() / "lib" / "libcompiler_huge_pages.so";
    std::string env = find_in_path("env");
    // LD_PRELOAD splits its list at spaces and colons.
    if (env.empty() || !fs::is_regular_file(library, ec) || library.string().find_first_of(" :") != std::string::npos)
        return {};
    return {env, "LD_PRELOAD=" + library.string(), "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"};
}

// "g++ FLAGS SOURCE: ", the head of a failed compile's complaint.
std::string complaint_header(const compile_job& job) {
    return "g++ " + flags_text(job.flags) + " " + job.source + ": ";
}

} // namespace

std::string compiler_identity(const std::string& compiler) {
    std::error_code ec;
    fs::path real = fs::canonical(compiler, ec);
    if (ec) return compiler;
    auto installed = fs::last_write_time(real, ec);
    return real.string() + (ec ? "" : "@" + std::to_string(installed.time_since_epoch().count()));
}

std::string flags_text(const std::vector<std::string>& flags) {
    std::string text;
    for (const auto& f : flags) text += (text.empty() ? "" : " ") + f;
    return text;
}

std::string include_prefix(const std::string& source) {
    size_t end = 0;
    for (const source_token& t : tokenize_source(source)) {
        if (t.kind == token_kind::space || t.kind == token_kind::comment) continue;
        std::string_view text = std::string_view(source).substr(t.offset, t.length);
        if (t.kind != token_kind::preprocessor || text.rfind("#include <", 0) != 0) break;
        end = std::min(source.size(), t.offset + t.length + 1); // with its '\n'
    }
    return source.substr(0, end);
}

compile_job precompiled_header_job(const std::string& header) {
    compile_job job{header, header + ".gch"};
    job.flags.insert(job.flags.end(), {"-x", "c++-header"});
    return job;
}

std::vector<std::string> flags_including(const std::string& header) {
    std::vector<std::string> flags = contest_flags;
    flags.insert(flags.end(), {"-include", header});
    return flags;
}

std::vector<std::string> without_warning_options(const std::vector<std::string>& flags) {
    std::vector<std::string> kept;
    for (const auto& f : flags) {
        bool warning = f.rfind("-W", 0) == 0 && f.rfind("-Wl,", 0) != 0 && f.rfind("-Wa,", 0) != 0 &&
                       f.rfind("-Wp,", 0) != 0;
        if (!warning) kept.push_back(f);
    }
    return kept;
}

std::string compile_cache(const std::string& work_dir) {
    if (const char* shared = std::getenv("PROBLEMSET_COMPILE_CACHE"); shared && *shared) return shared;
    return (fs::path(work_dir) / "package-check" / "compiled").string();
}

std::vector<std::string> compile_programs(progress& line, int workers, const std::string& slug,
                                          const std::vector<compile_job>& jobs, const std::string& cache) {
    std::string compiler = find_in_path("g++");
    if (compiler.empty()) return std::vector<std::string>(jobs.size(), "no g++ on the PATH");
    const std::string identity = compiler_identity(compiler);
    const std::vector<std::string> environment = compiler_environment();
    std::vector<std::string> failures(jobs.size());
    progress_phase(line, slug, "compiling", jobs.size());
    fs::create_directories(cache);
    parallel_for(jobs.size(), workers, [&](size_t i, int) {
        const compile_job& job = jobs[i];
        fs::create_directories(fs::path(job.binary).parent_path());
        auto source = read_whole(job.source);
        auto cache_entry = [&](const std::vector<std::string>& flags) {
            return cache + "/" + hash_hex(identity + "\n" + flags_key(flags) + "\n" + source.value_or("")) + "-" +
                   std::to_string(source ? source->size() : 0);
        };
        const std::string cached = cache_entry(job.flags);
        const std::vector<std::string> code_flags = without_warning_options(job.flags);
        std::error_code ec;
        fs::remove(job.binary, ec);
        if (source && fs::is_regular_file(cached, ec)) {
            fs::copy_file(cached, job.binary, fs::copy_options::overwrite_existing, ec);
            if (!ec) {
                progress_step(line, job.source);
                return;
            }
        }
        // A source that failed to compile fails again: its complaint is kept,
        // with the source's path as a placeholder, since the same source may
        // next be compiled from another folder.
        if (auto complaint = read_whole(cached + ".failed"); source && complaint) {
            failures[i] = complaint_header(job) + replace_all(*complaint, source_placeholder, job.source);
            progress_step(line, job.source);
            return;
        }
        std::string err = job.binary + ".err";
        run_limits limits;
        limits.cpu_seconds = 600;
        limits.wall_seconds = 900;
        limits.output_bytes = 1ull << 30;
        std::vector<std::string> argv = environment;
        argv.push_back(compiler);
        argv.insert(argv.end(), job.flags.begin(), job.flags.end());
        argv.insert(argv.end(), {"-o", job.binary, job.source});
        process_end end = run_process(argv, {"", "", err}, limits);
        if (!end.exited || end.exit_status != 0) {
            std::string complaint = describe_end(end) + "\n" + first_lines(read_whole(err).value_or(""), 8);
            failures[i] = complaint_header(job) + complaint;
            if (source && end.exited)
                write_atomic(cached + ".failed", replace_all(complaint, job.source, source_placeholder));
        } else if (source) {
            // Unique per process: another command may share the cache.
            std::vector<std::string> entries{cached};
            if (code_flags != job.flags) entries.push_back(cache_entry(code_flags));
            for (const auto& entry : entries) {
                std::string part = entry + ".part" + std::to_string(::getpid()) + "-" + std::to_string(i);
                fs::copy_file(job.binary, part, fs::copy_options::overwrite_existing, ec);
                if (!ec) fs::rename(part, entry, ec);
                if (ec) fs::remove(part, ec);
            }
        }
        std::remove(err.c_str());
        progress_step(line, job.source);
    });
    progress_clear(line);
    return failures;
}

} // namespace problemset
