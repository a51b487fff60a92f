/*
 * Draws raw numbers from one of two generators and shapes them into even ranges, dice sums and a
 * bell curve. Everything random passes through draw, whose lock guards the state that the threads
 * share. Seeding affects the twister alone, so it has no influence on draws made while Rand_quick
 * is set.
 */
#include "core/random.h"

#include "core/numbers.h"
#include "core/sfmt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

namespace {

constexpr uint32_t QUICK_RANGE = 1U << 28;

constexpr int RANDNOR_SCALE = 32768;
constexpr int RANDNOR_STEPS_PER_DEVIATION = 64;

std::mutex generator_lock;
Sfmt19937 twister(0);
uint32_t Rand_value = 0;

uint32_t draw() {
    const std::lock_guard lock(generator_lock);
    if (!Rand_quick) return twister.next();
    Rand_value = Rand_value * 1103515245 + 12345;
    // Dropping the low 4 bits leaves 28, which is why QUICK_RANGE is 1 << 28.
    return Rand_value >> 4;
}

/// The chance that a normal value lies within each step's distance of the mean, over four standard deviations.
std::array<int, 256> make_randnor_table() {
    std::array<int, 256> table{};
    for (size_t i = 0; i < table.size(); i++) {
        const double deviations = (i + 0.5) / RANDNOR_STEPS_PER_DEVIATION;
        table[i] = static_cast<int>(RANDNOR_SCALE * std::erf(deviations / std::numbers::sqrt2));
    }
    // The largest draw is 32767, so with this entry lower_bound always finds a place inside the
    // table.
    table.back() = RANDNOR_SCALE - 1;
    return table;
}

} // namespace

void Rand_state_init(uint32_t seed) {
    const std::lock_guard lock(generator_lock);
    twister = Sfmt19937(seed);
}

int32_t Rand_div(int32_t m) {
    if (m <= 1) return 0;

    // Draws beyond the last whole share are thrown away, so that every value is equally likely.
    const uint32_t share = std::max((Rand_quick ? QUICK_RANGE : UINT32_MAX) / m, 1U);
    // With m = 100 in quick mode a share is 2684354, so the 56 draws from 268435400 up are
    // repeated.
    for (;;) {
        if (const uint32_t value = draw() / share; value < static_cast<uint32_t>(m)) return value;
    }
}

int32_t Rand_mod(int32_t m) { return m <= 1 ? 0 : draw() % m; }

int16_t randnor(int mean, int stand) {
    static const auto randnor_table = make_randnor_table();
    if (stand <= 0) return mean;

    const int64_t steps = std::ranges::lower_bound(randnor_table, Rand_div(RANDNOR_SCALE)) - randnor_table.begin();
    // The step found is a distance in 64ths of a deviation: step 64 with stand 10 gives 10. A
    // second draw picks the side.
    const int64_t offset = stand * steps / RANDNOR_STEPS_PER_DEVIATION;
    return Rand_div(100) < 50 ? mean - offset : mean + offset;
}

int32_t damroll(int num, int sides) {
    int64_t sum = 0;
    // A die with fewer than 2 sides counts as 1, because Rand_div then gives 0.
    for (int i = 0; i < num; i++) sum += Rand_div(sides) + 1;
    return saturate(sum);
}

int32_t maxroll(int num, int sides) { return saturate(int64_t{num} * sides); }
