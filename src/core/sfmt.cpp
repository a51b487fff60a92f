/*
 * Produces random 32-bit numbers in blocks: the whole state is recomputed at once, then handed out
 * lane by lane until it is used up. The constructor spreads the seed over the state and leaves
 * `used` at its end, so the first call of next regenerates before it returns anything.
 */
#include "core/sfmt.h"

#include <bit>

namespace {

// SFMT-19937:122-18-1-11-1:dfffffef-ddfecb7f-bffaffff-bffffff6; the two shifts of whole words are by one byte.
constexpr size_t POS1 = 122;
constexpr int SL1 = 18;
constexpr int SR1 = 11;
constexpr std::array<uint32_t, 4> MASK{0xdfffffef, 0xddfecb7f, 0xbffaffff, 0xbffffff6};
constexpr std::array<uint32_t, 4> PARITY{0x00000001, 0x00000000, 0x00000000, 0x13c9e684};

} // namespace

Sfmt19937::Sfmt19937(uint32_t seed) {
    lane(0) = seed;
    for (uint32_t i = 1; i < LANES; i++) lane(i) = 1812433253U * (lane(i - 1) ^ (lane(i - 1) >> 30)) + i;
    certify_period();
}

uint32_t Sfmt19937::next() {
    if (used == LANES) regenerate();
    return lane(used++);
}

/// The full period needs an odd number of the parity bits set in the first word.
void Sfmt19937::certify_period() {
    int bits = 0;
    for (size_t i = 0; i < PARITY.size(); i++) bits += std::popcount(lane(i) & PARITY[i]);
    // PARITY[0] is a single bit, so flipping it turns an even count odd.
    if (bits % 2 == 0) lane(0) ^= PARITY[0];
}

void Sfmt19937::regenerate() {
    for (size_t i = 0; i < WORDS; i++) {
        // A copy, because the lanes of state[i] are overwritten while later lanes still need the
        // old a[k - 1].
        const Word a = state[i];
        const Word& b = state[(i + POS1) % WORDS];
        // From i = 2 on, c and d are words already renewed in this pass; before that the index
        // wraps to the old block's end. The order of the loop therefore matters.
        const Word& c = state[(i + WORDS - 2) % WORDS];
        const Word& d = state[(i + WORDS - 1) % WORDS];
        for (size_t k = 0; k < a.size(); k++) {
            const uint32_t a_shifted_left = a[k] << 8 | (k > 0 ? a[k - 1] >> 24 : 0);
            const uint32_t c_shifted_right = c[k] >> 8 | (k < 3 ? c[k + 1] << 24 : 0);
            state[i][k] = a[k] ^ a_shifted_left ^ (b[k] >> SR1 & MASK[k]) ^ c_shifted_right ^ d[k] << SL1;
        }
    }
    used = 0;
}
