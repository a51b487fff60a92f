// The script benchmark: one script of loops, arithmetic, string building and tables, run through the dialect and,
// when its path is given, through another interpreter, which gets the script's path as its one argument. Each runs
// five times; the best processor time of each counts.
#include "platform/files.h"
#include "platform/processor_time.h"
#include "script/dialect/interpreter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Duration = std::chrono::nanoseconds;
using namespace std::chrono_literals;

// The fastest run is the one least disturbed by the rest of the machine.
constexpr int RUNS = 5;

/// What a run prints, kept aside so that the two can be compared.
class Output {
public:
    // The file has no name to clean up and vanishes when it is closed.
    Output() : file(std::tmpfile()) {
        if (!file) throw std::runtime_error("no temporary file");
    }
    ~Output() { std::fclose(file); }
    Output(const Output&) = delete;

    int descriptor() const { return fileno(file); }

    // The length comes from seeking to the end, and pread then reads from the start whatever the
    // offset is. A short read gives an empty text.
    std::string text() const {
        std::string text(static_cast<size_t>(lseek(descriptor(), 0, SEEK_END)), '\0');
        if (pread(descriptor(), text.data(), text.size(), 0) != std::ssize(text)) return {};
        return text;
    }

    // Cutting the file is not enough: the offset would stay where the last run stopped, and the
    // next output would begin behind a gap of zero bytes.
    void clear() const {
        if (ftruncate(descriptor(), 0) != 0 || lseek(descriptor(), 0, SEEK_SET) != 0) {
            throw std::runtime_error("cannot empty a temporary file");
        }
    }

private:
    FILE* file;
};

// Points the process's own stdout at the file for the length of the run, because the dialect runs
// in this process. The first flush sends pending text to the real stdout before the switch.
Duration run_dialect(const Output& output) {
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    output.clear();
    dup2(output.descriptor(), STDOUT_FILENO);

    const Duration start = processor_time();
    // Creating the interpreter is part of the time, as start-up is for the other one. Alerts go to
    // stderr and so stay out of the output that is compared, and the limit of an hour keeps a slow
    // run from being cut off.
    dialect::Interpreter interpreter(
        {.alert = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); },
         .read_file = [](std::string_view name) { return read_file(name); },
         .time_limit = 1h});
    interpreter.run(BENCH_SCRIPT);
    const Duration spent = processor_time() - start;

    // Must come before stdout is switched back, or buffered script output would land on the
    // terminal. It is not timed.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    return spent;
}

// User and system time of all children that have ended and been waited for, added up since this
// process began.
Duration child_time() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return 1s * time.tv_sec + 1us * time.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<Duration> run_other(const char* interpreter, const Output& output) {
    const Duration before = child_time();
    output.clear();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output.descriptor(), STDOUT_FILENO);
        execl(interpreter, interpreter, BENCH_SCRIPT, static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit leaves the stdio buffers copied from the parent
        // unwritten, and the status 127 makes the parent report the failure.
        _exit(127);
    }
    int status = 0;
    // No time is given if the fork failed, a signal ended the child or it returned anything but 0.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    // Right only after waitpid, which adds the child to the total. The difference leaves out
    // earlier runs.
    return child_time() - before;
}

double milliseconds(Duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fputs("usage: script_bench [INTERPRETER]\n", stderr);
        return 2;
    }
    const Output dialect_output, other_output;
    // The greatest value, so that the first run replaces it.
    Duration dialect = Duration::max(), other = Duration::max();
    for (int run = 0; run < RUNS; run++) {
        dialect = std::min(dialect, run_dialect(dialect_output));
        if (argc < 2) continue;
        const auto time = run_other(argv[1], other_output);
        if (!time) {
            std::fprintf(stderr, "script_bench: %s did not run the script\n", argv[1]);
            return 1;
        }
        other = std::min(other, *time);
    }

    std::printf("script benchmark, best of %d, processor time\n", RUNS);
    std::printf("  %-40s %8.1f ms\n", "dialect", milliseconds(dialect));
    if (argc < 2) return 0;
    std::printf("  %-40s %8.1f ms\n", argv[1], milliseconds(other));
    // Above 1 the dialect is the slower: 300 ms against 200 ms gives 1.50.
    std::printf("  %-40s %8.2f\n", "ratio", milliseconds(dialect) / milliseconds(other));
    // Each run empties its file first, so this compares the last run of each. A difference is
    // reported but does not change the exit status.
    if (dialect_output.text() != other_output.text()) std::puts("  the two printed different results");
    return 0;
}
