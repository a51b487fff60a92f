/*
 * Times the contestants from outside: starts, idle load, keys, maps, memory and a flood of
 * packets. Most probes run through in_turns(), which gives every contestant one sample per round,
 * with pause() before each key or map so that the programs are idle again. While waiting, rest()
 * keeps answering what they send. Failures such as an ended program or differing pictures are
 * thrown, not recorded as samples.
 */
#include "bench/probes.h"

#include "bench/scene.h"
#include "platform/sockets.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// These counts are odd, so that the median is a true middle sample: of 201 maps, 100 lie on either
// side of it.
constexpr int STARTS = 21;
constexpr int IDLE_SECONDS = 11;
constexpr int KEYS = 301;
constexpr int MAPS = 201;

double milliseconds(Clock::duration time) { return time / 1.0ms; }

// Attends to everyone at least about every 20 ms, since a program left without answers might not
// behave as it does in play. The last sleep is cut short to finish on time.
void rest(const Field& field, Clock::duration time) {
    for (const auto end = Clock::now() + time; Clock::now() < end;) {
        for (Contestant* contestant : field) contestant->attend();
        std::this_thread::sleep_until(std::min(end, Clock::now() + 20ms));
    }
}

/// Long enough for all to be asleep again, and irregular, so that no sample keeps step with a program's frames.
void pause(const Field& field) {
    // Seeded alike in every run, so the sequence of pauses repeats. Each lasts from 5 to just
    // under 15 ms.
    static std::minstd_rand random;
    rest(field, 5ms + std::chrono::microseconds(random() % 10'000));
}

// Goes round by round, not contestant by contestant, so that a slow spell of the machine is
// shared. samples[i] belongs to field[i].
std::vector<Samples> in_turns(const auto& field, int rounds, auto sample) {
    std::vector<Samples> samples(field.size());
    for (int round = 0; round < rounds; round++)
        for (size_t i = 0; i < field.size(); i++) samples[i].push_back(sample(field[i], round));
    return samples;
}

double start_time(CommandFor command_for) {
    // One listener serves all starts, so the port stays the same and opening it is not part of the
    // time.
    static const Listener listener(0);
    std::this_thread::sleep_for(100ms); // for the desktop to clear up after the last one

    const auto start = Clock::now();
    const Process process(command_for(listener.port()), "start.log");
    const Socket connection(listener.accept());
    // The time is worked out before the connection and the process are destroyed, so ending the
    // program does not count.
    return milliseconds(Clock::now() - start);
}

// Reads the CPU clock of the contestant's own process, which is finer than the ticks in /proc. It
// covers all of its threads but not its children.
Clock::duration processor_time(const Contestant& contestant) {
    clockid_t clock;
    timespec used;
    if (clock_getcpuclockid(contestant.process->id(), &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("a contestant has ended");
    return used.tv_sec * 1s + used.tv_nsec * 1ns;
}

double key_time(Contestant& contestant) {
    const auto start = Clock::now();
    contestant.stage.desktop.set_key(PROBE_KEY, true);
    contestant.await_key();
    // Taken before the key is released, so that only the press is measured. The release is still
    // needed, or the next press would be no change.
    const auto end = Clock::now();
    contestant.stage.desktop.set_key(PROBE_KEY, false);
    return milliseconds(end - start);
}

// Sends a map to all and takes the first contestant's screen as the model. The others must match
// it pixel for pixel, otherwise the times would be for different work.
Picture settled_picture(const Field& field, int map) {
    for (Contestant* contestant : field) {
        contestant->link->write_raw(contestant->map_bytes(map));
        contestant->link->flush();
    }
    rest(field, 500ms);

    const Picture picture = field.front()->stage.screen.copy(MAP_PIXELS);
    for (const Contestant* contestant : field)
        if (!contestant->stage.screen.shows(MAP_PIXELS, picture))
            throw std::runtime_error("the contestants do not show the same map");
    return picture;
}

double map_time(Contestant& contestant, int map, const Picture& picture) {
    if (contestant.stage.screen.shows(MAP_PIXELS, picture)) throw std::runtime_error("a map is there before its time");
    // Built and queued before the clock starts, so that only sending and drawing are timed.
    contestant.link->write_raw(contestant.map_bytes(map));

    const auto start = Clock::now();
    contestant.link->flush();
    for (;;) {
        // Taken first, since the look that succeeds is a long one.
        const auto now = Clock::now();
        if (contestant.stage.screen.shows(MAP_PIXELS, picture)) return milliseconds(now - start);
        std::this_thread::yield();
    }
}

} // namespace

std::vector<Samples> start_times(const std::vector<CommandFor>& field) {
    // Kept for all the starts, so that bringing up the desktop is not measured.
    const Stage stage;
    return in_turns(field, STARTS, [](CommandFor command_for, int) { return start_time(command_for); });
}

std::vector<Samples> idle_loads(const Field& field) {
    rest(field, 1s);

    // Here all run at once, and so share the very same seconds.
    std::vector<Samples> loads(field.size());
    for (int second = 0; second < IDLE_SECONDS; second++) {
        std::vector<Clock::duration> before;
        for (const Contestant* contestant : field) before.push_back(processor_time(*contestant));
        rest(field, 1s);
        // A hundredth of a second is one percent of the second just rested: 30 ms of processor
        // time gives 3.0.
        for (size_t i = 0; i < field.size(); i++) loads[i].push_back((processor_time(*field[i]) - before[i]) / 10.0ms);
    }
    return loads;
}

std::vector<Samples> key_times(const Field& field) {
    return in_turns(field, KEYS, [&](Contestant* contestant, int) {
        pause(field);
        return key_time(*contestant);
    });
}

std::vector<Samples> map_times(const Field& field) {
    // Map 1 is settled last, so round 0, which asks for map 0, finds a different picture on the
    // screen. From then on the rounds alternate, as map_time() requires.
    const std::array pictures{settled_picture(field, 0), settled_picture(field, 1)};
    return in_turns(field, MAPS, [&](Contestant* contestant, int round) {
        pause(field);
        return map_time(*contestant, round % 2, pictures[round % 2]);
    });
}

// The second number in statm counts resident pages: 2560 pages of 4096 bytes make 10 MiB.
double resident_memory(const Contestant& contestant) {
    std::ifstream statm("/proc/" + std::to_string(contestant.process->id()) + "/statm");
    double all_pages = 0, resident_pages = 0;
    statm >> all_pages >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// A million packets go out in 100 batches of 10,000, each followed by one timed key. That gives
// 100 key times and 10 memory figures. What is left over from the division is not sent.
Flood flood(Quellor& quellor, void (Quellor::*send)(int count), int packets) {
    constexpr int TENTHS = 10, KEYS_PER_TENTH = 10;

    Flood flood;
    const auto start = Clock::now();
    for (int tenth = 0; tenth < TENTHS; tenth++) {
        // The system takes the packets much faster than they are handled, so each key finds a backlog.
        for (int key = 0; key < KEYS_PER_TENTH; key++) {
            (quellor.*send)(packets / TENTHS / KEYS_PER_TENTH);
            flood.key_times.push_back(key_time(quellor));
        }
        // Memory is read only once the backlog is gone, so that waiting packets do not count as
        // growth.
        quellor.catch_up();
        flood.memory.push_back(resident_memory(quellor));
    }
    flood.seconds = (Clock::now() - start) / 1.0s;
    return flood;
}
