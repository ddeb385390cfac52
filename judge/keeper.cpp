#include "keeper.h"
#include "keeper_wire.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace judge {

namespace {

using namespace wire;

// Runs live in this process, for end_all_kept. Fixed slots of lock-free
// atomics, so that a signal handler can walk them.
constexpr int max_live = 1024;
struct live_slot {
    std::atomic<pid_t> keeper{0};
    std::atomic<int> control{-1};
};
live_slot live[max_live];
std::atomic<bool> interrupted{false};

void enlist(const kept_process& p) {
    for (auto& slot : live) {
        pid_t free_slot = 0;
        if (slot.keeper.compare_exchange_strong(free_slot, p.keeper)) {
            slot.control.store(p.control);
            return;
        }
    }
    // More runs than slots: this one is not ended early on an interrupt, but
    // its keeper still ends it when we are gone.
}

void delist(const kept_process& p) {
    for (auto& slot : live) {
        if (slot.keeper.load() == p.keeper) {
            slot.control.store(-1);
            slot.keeper.store(0);
            return;
        }
    }
}

void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool receive_record(int fd, record& r) {
    for (;;) {
        ssize_t got = ::recv(fd, &r, sizeof r, 0);
        // ECONNRESET: the keeper has exited with our word to end the run
        // still unread (it came after the run was over). The error is
        // reported once, ahead of what the keeper sent before it went,
        // which the next call reads.
        if (got < 0 && (errno == EINTR || errno == ECONNRESET)) continue;
        return got == static_cast<ssize_t>(sizeof r);
    }
}

void reap(pid_t pid) {
    // ECHILD: an interrupt's end_all_kept reaped it first; it has ended.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The run_keeper program: beside the running executable, else where the
// build put it; empty when neither is there.
std::string find_keeper_program() {
    std::vector<std::string> candidates;
    char self[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        std::string exe(self, static_cast<size_t>(length));
        size_t slash = exe.rfind('/');
        if (slash != std::string::npos) candidates.push_back(exe.substr(0, slash + 1) + "run_keeper");
    }
#ifdef JUDGE_KEEPER_PROGRAM
    candidates.push_back(JUDGE_KEEPER_PROGRAM);
#endif
    for (const auto& c : candidates)
        if (::access(c.c_str(), X_OK) == 0) return c;
    return "";
}

// The run_keepers not keeping a run now, ready for the next.
struct keeper_pool {
    std::mutex mutex;
    std::vector<kept_process> idle;
    std::string program = find_keeper_program();
};

keeper_pool* the_pool = nullptr;

void discard(kept_process& k);

// At exit the idle keepers go with us, and are waited for: nothing of ours
// outlives us, and their programs' CPU time (which each keeper waited for)
// counts as ours, as it would have without them.
void end_idle_keepers() {
    keeper_pool& keepers = *the_pool;
    std::unique_lock<std::mutex> lock(keepers.mutex, std::try_to_lock);
    if (!lock.owns_lock()) return; // another thread is still starting runs: leave them to end on their own
    for (auto& k : keepers.idle) discard(k);
    keepers.idle.clear();
}

keeper_pool& pool() {
    static keeper_pool* p = [] {
        the_pool = new keeper_pool; // never destroyed: runs may end during exit
        std::atexit(end_idle_keepers);
        return the_pool;
    }();
    return *p;
}

// A run_keeper serving runs on the returned socket, or keeper -1.
kept_process start_keeper_program(const std::string& program) {
    kept_process k;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return k;
    // Its end must not be one of 0 to 2, which the child points at /dev/null.
    for (int& end : pair) {
        if (end > 2) continue;
        int moved = ::fcntl(end, F_DUPFD_CLOEXEC, 3);
        ::close(end);
        end = moved;
    }
    if (pair[0] < 0 || pair[1] < 0) {
        for (int end : pair)
            if (end >= 0) ::close(end);
        return k;
    }
    std::string fd_text = std::to_string(pair[1]);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--serve"), fd_text.data(), nullptr};
    pid_t pid = ::vfork();
    if (pid == 0) {
        // It holds nothing of ours but its socket: not our standard streams,
        // whose readers would otherwise wait for it to end.
        int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        for (int target = 0; target <= 2; ++target) ::dup2(null, target);
        ::fcntl(pair[1], F_SETFD, 0);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pair[1]);
    if (pid < 0) {
        ::close(pair[0]);
        return k;
    }
    k.keeper = pid;
    k.control = pair[0];
    return k;
}

void discard(kept_process& k) {
    close_fd(k.control);
    if (k.keeper > 0) reap(k.keeper);
    k.keeper = -1;
    k.program = -1;
}

// Ours now; "" when it cannot be named (it was removed), which leaves the
// keeper's.
std::string current_directory() {
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

// The request of a run for a run_keeper; false when it is too large for one.
bool encode_request(const program_plan& plan, std::string& out) {
    wire_request header;
    header.argc = static_cast<uint32_t>(plan.argv.size());
    header.search_path = plan.search_path;
    auto take = [](const std::optional<rlimit>& limit, uint8_t& has, rlimit& value) {
        has = limit.has_value();
        if (limit) value = *limit;
    };
    take(plan.address_space, header.has_address_space, header.address_space);
    take(plan.cpu, header.has_cpu, header.cpu);
    take(plan.file_size, header.has_file_size, header.file_size);
    take(plan.core_file, header.has_core_file, header.core_file);
    // A program not pinned to a core runs where the thread asking may: the
    // keeper it goes to may have been started by another thread.
    CPU_ZERO(&header.cpus);
    if (plan.core >= 0) {
        CPU_SET(plan.core, &header.cpus);
        header.has_cpus = true;
    } else {
        header.has_cpus = ::sched_getaffinity(0, sizeof header.cpus, &header.cpus) == 0;
    }
    std::string strings;
    for (const auto& a : plan.argv) {
        if (a.find('\0') != std::string::npos) return false;
        strings += a;
        strings += '\0';
    }
    for (char** e = environ; e && *e; ++e) {
        strings += *e;
        strings += '\0';
        ++header.envc;
    }
    std::string directory = plan.directory.empty() ? current_directory() : plan.directory;
    if (directory.find('\0') != std::string::npos) return false;
    strings += directory;
    strings += '\0';
    out.assign(reinterpret_cast<const char*>(&header), sizeof header);
    out += strings;
    return out.size() <= max_request;
}

bool send_request(int fd, const std::string& request, const int (&fds)[3]) {
    iovec data{const_cast<char*>(request.data()), request.size()};
    alignas(cmsghdr) char control_data[CMSG_SPACE(sizeof fds)] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control_data;
    message.msg_controllen = sizeof control_data;
    cmsghdr* c = CMSG_FIRSTHDR(&message);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof fds);
    std::memcpy(CMSG_DATA(c), fds, sizeof fds);
    for (;;) {
        ssize_t sent = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        return sent == static_cast<ssize_t>(request.size());
    }
}

// The run given to a run_keeper, an idle one or else a new one; `answer` is
// its word on the start. False with a reason when none could take it.
bool start_served(const program_plan& plan, kept_process& p, record& answer, std::string& reason) {
    keeper_pool& keepers = pool();
    if (keepers.program.empty()) {
        reason = "no run_keeper program beside this one (the build puts it in its bin folder)";
        return false;
    }
    std::string request;
    if (!encode_request(plan, request)) {
        reason = "its arguments and environment are too long (" + std::to_string(max_request) + " bytes at most)";
        return false;
    }
    int fds[3] = {plan.in, plan.out, plan.err >= 0 ? plan.err : 2};
    // Twice at most: an idle keeper may have been killed meanwhile.
    for (int attempt = 0; attempt < 2; ++attempt) {
        kept_process k;
        {
            std::lock_guard<std::mutex> lock(keepers.mutex);
            if (!keepers.idle.empty()) {
                k = keepers.idle.back();
                keepers.idle.pop_back();
            }
        }
        bool fresh = k.keeper < 0;
        if (fresh) k = start_keeper_program(keepers.program);
        if (k.keeper < 0) {
            reason = std::string("cannot start its keeper: ") + std::strerror(errno);
            return false;
        }
        if (send_request(k.control, request, fds) && receive_record(k.control, answer) &&
            (answer.kind == record_started || answer.kind == record_failed)) {
            if (answer.kind == record_started) {
                p = k;
                p.program = answer.pid;
            } else {
                std::lock_guard<std::mutex> lock(keepers.mutex);
                keepers.idle.push_back(k);
            }
            return true;
        }
        discard(k);
        if (fresh) {
            reason = "its keeper " + keepers.program + " ended at once";
            return false;
        }
    }
    reason = "its keeper ended";
    return false;
}

} // namespace

bool start_kept(const program_plan& plan, kept_process& p, std::string& reason) {
    const std::string name = plan.argv.empty() ? "" : plan.argv[0];
    if (interrupted.load()) {
        reason = "cannot start " + name + ": interrupted";
        return false;
    }
    if (plan.argv.empty()) {
        reason = "no program to start";
        return false;
    }
    record answer;
    if (!start_served(plan, p, answer, reason)) {
        reason = "cannot start " + name + ": " + reason;
        return false;
    }
    if (answer.kind != record_started && answer.value < 0) {
        const std::string folder = plan.directory.empty() ? "our working folder" : plan.directory;
        reason = "cannot start " + name + " in " + folder + ": " + std::strerror(-answer.value);
        return false;
    }
    if (answer.kind != record_started) {
        reason = "cannot start " + name + ": " + std::strerror(answer.value);
        return false;
    }
    enlist(p);
    return true;
}

void end_kept(const kept_process& p) {
    if (p.control < 0) return;
    char byte = 'k';
    ssize_t ignored = ::send(p.control, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)ignored;
}

kept_end reap_kept(kept_process& p) {
    if (p.keeper < 0) return {};
    delist(p);
    kept_end end;
    record r;
    if (receive_record(p.control, r) && r.kind == record_ended) {
        end.known = true;
        end.wait_status = r.value;
        end.usage = r.usage;
    }
    if (end.known && !interrupted.load()) {
        kept_process k = p;
        k.program = -1;
        keeper_pool& keepers = pool();
        std::lock_guard<std::mutex> lock(keepers.mutex);
        keepers.idle.push_back(k);
    } else {
        discard(p);
    }
    p = kept_process{};
    return end;
}

bool try_reap_kept(kept_process& p, kept_end& end) {
    if (p.keeper < 0) return false;
    pollfd ready{p.control, POLLIN, 0};
    int r = ::poll(&ready, 1, 0);
    if (r == 0 || (r < 0 && errno == EINTR)) return false;
    end = reap_kept(p);
    return true;
}

int ready_descriptor(const kept_process& p) { return p.control; }

void end_all_kept() {
    interrupted.store(true);
    char byte = 'k';
    for (auto& slot : live) {
        int fd = slot.control.load();
        // On a descriptor that is no longer a socket these fail harmlessly.
        // Shutting the socket down also ends a run_keeper, once its run is
        // cleaned up, so that it can be waited for.
        if (fd >= 0 && slot.keeper.load() > 0) {
            ssize_t ignored = ::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            (void)ignored;
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    for (auto& slot : live) {
        pid_t keeper = slot.keeper.load();
        if (keeper <= 0) continue;
        while (::waitpid(keeper, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

} // namespace judge
