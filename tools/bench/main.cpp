// The benchmark: the release build beside xterm and a bare SDL loop, under Xvfb on loopback. Run it with ./run here.
#include "bench/probes.h"
#include "bench/quellor.h"
#include "bench/report.h"
#include "bench/rivals.h"
#include "e2e/working_folder.h"

#include <cstdio>

#include <unistd.h>

namespace {

/// The probes wait without a limit of their own, which would cost them time.
constexpr int PATIENCE_SECONDS = 300;

// Divides evenly by the hundred batches that flood() makes of it.
constexpr int FLOOD_PACKETS = 1'000'000;

// Xterm takes no part, hence the empty samples. The last number is the greatest ratio to the rival
// that still meets the goal.
void compare_starts() {
    const auto starts = start_times({Quellor::command, BareLoop::command});
    print({"start to connection, ms", starts[0], {}, starts[1], &Figure::bare_loop, 2});
}

// The two rivals live only as long as this function, so the floods that follow run with Quellor
// alone. Results come in the order of the field: 0 is Quellor, 1 xterm, 2 the bare loop.
void compare_in_play(Quellor& quellor) {
    Xterm xterm;
    BareLoop bare_loop;
    const Field all{&quellor, &xterm, &bare_loop};

    const auto idle = idle_loads(all);
    print({"idle CPU in play, %", idle[0], idle[1], idle[2], &Figure::bare_loop, 1.5});

    const auto keys = key_times(all);
    print({"key press to wire, ms", keys[0], keys[1], keys[2], &Figure::xterm, 1});

    // The bare loop draws no maps, and its picture could never match, so it is left out here.
    const auto maps = map_times({&quellor, &xterm});
    print({"66x44 map to pixels, ms", maps[0], maps[1], {}, &Figure::xterm, 1});

    const auto memory = [](const Contestant& contestant) { return Samples{resident_memory(contestant)}; };
    print({"resident memory, MiB", memory(quellor), memory(xterm), memory(bare_loop), &Figure::bare_loop, 3});
}

// The folder must be installed and configured before the first program starts, since the start
// times already run Quellor from it.
void run_benchmark() {
    const WorkingFolder folder;
    folder.install();
    Quellor::configure();

    print_heading();
    compare_starts();

    Quellor quellor;
    compare_in_play(quellor);
    print("A million mixed packets", flood(quellor, &Quellor::send_mixed_packets, FLOOD_PACKETS));
    print("A million messages, in three windows", flood(quellor, &Quellor::send_messages, FLOOD_PACKETS));
}

} // namespace

int main() {
    // SIGALRM is not caught, so when time runs out the process ends at once, without passing
    // through the handlers below.
    alarm(PATIENCE_SECONDS);
    // Line by line even into a pipe, so that figures already measured are not lost if the alarm
    // strikes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        run_benchmark();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: %s\n", failure.what());
    } catch (const Hangup&) {
        std::fputs("bench: a contestant has hung up\n", stderr);
    }
    return 1;
}
