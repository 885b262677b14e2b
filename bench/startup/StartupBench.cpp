// Start-up of the tool's window next to a bare Qt window (bare_window): each program is started
// as a whole process, runs to its first paint and closes, in interleaved pairs so that a busy
// machine slows both alike. The figures are each process's own CPU time (user + system), its
// wall time and its peak resident memory, as the kernel counts them for a child that ended.
//
//   startup_bench TOOL BARE [PAIRS]      (TOOL is started with --quit-after-start)
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double cpuMs;
    double wallMs;
    double peakMiB;
};

double Milliseconds(const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; }

// Starts `argv` with its output thrown away and waits for it; exits the bench when it fails.
Run RunOnce(const std::vector<const char*>& argv) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s did not start and close cleanly\n", argv[0]);
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - started;
    return {Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), wall.count(), usage.ru_maxrss / 1024.0};
}

struct Spread {
    double min, median, max;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

void Report(const char* what, const char* unit, const std::vector<double>& tool, const std::vector<double>& bare) {
    const Spread t = SpreadOf(tool);
    const Spread b = SpreadOf(bare);
    std::printf("%-12s tool %7.1f %-3s (%.1f..%.1f)   bare %7.1f %-3s (%.1f..%.1f)   ratio %.2f\n", what, t.median,
                unit, t.min, t.max, b.median, unit, b.min, b.max, t.median / b.median);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TOOL BARE [PAIRS]\n", argv[0]);
        return 2;
    }
    const int pairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    const std::vector<const char*> tool{argv[1], "--quit-after-start", nullptr};
    const std::vector<const char*> bare{argv[2], nullptr};
    // One start of each first, not counted: the files they load come into the page cache.
    RunOnce(tool);
    RunOnce(bare);
    std::vector<double> cpu[2], wall[2], peak[2];
    for (int i = 0; i < pairs; ++i) {
        // Alternate which goes first, so neither always runs on a machine the other just warmed.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            const Run run = RunOnce(which == 0 ? tool : bare);
            cpu[which].push_back(run.cpuMs);
            wall[which].push_back(run.wallMs);
            peak[which].push_back(run.peakMiB);
        }
    }
    std::printf("%d interleaved pairs, each to its first paint (median, min..max)\n", pairs);
    Report("cpu time", "ms", cpu[0], cpu[1]);
    Report("wall time", "ms", wall[0], wall[1]);
    Report("peak memory", "MiB", peak[0], peak[1]);
    return 0;
}
