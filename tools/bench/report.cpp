/*
 * Reduces samples to medians and prints them as a table of fixed columns, with the ratio to a
 * chosen rival and whether it meets the goal. The floods get a paragraph of their own.
 */
#include "bench/report.h"

#include <algorithm>
#include <cstdio>

namespace {

// Sorts its own copy, so the caller's samples keep their order. They must not be empty; of an even
// number it takes the upper of the two middle ones.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

void print_median(const Samples& samples) {
    if (samples.empty())
        std::printf("%11s", "-");
    else
        std::printf("%11.2f", median(samples));
}

} // namespace

void print_heading() { std::printf("%-26s%11s%11s%11s   ratio\n", "medians", "Quellor", "xterm", "bare loop"); }

void print(const Figure& figure) {
    std::printf("%-26s", figure.title);
    for (const Samples& samples : {figure.quellor, figure.xterm, figure.bare_loop}) print_median(samples);

    // Quellor and the rival must both have samples, while the third may be missing. A ratio equal
    // to the goal still meets it.
    const double ratio = median(figure.quellor) / median(figure.*figure.rival);
    std::printf("   %.2f x %-10s goal %.1f: %s\n", ratio, figure.rival == &Figure::xterm ? "xterm," : "bare loop,",
                figure.greatest_ratio, ratio <= figure.greatest_ratio ? "met" : "MISSED");
}

void print(const char* title, const Flood& flood) {
    std::printf("\n%s, handled in %.1f s\n", title, flood.seconds);
    std::printf("  key to wire meanwhile: median %.2f ms, worst %.2f ms\n", median(flood.key_times),
                std::ranges::max(flood.key_times));
    std::printf("  resident memory: %.2f MiB after the first tenth, %.2f MiB at the end\n", flood.memory.front(),
                flood.memory.back());
}
