// SFMT19937, the SIMD-oriented Fast Mersenne Twister, in plain 32-bit arithmetic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class Sfmt19937 {
public:
    explicit Sfmt19937(uint32_t seed);

    uint32_t next();

private:
    /// 128 bits, the least significant lane first.
    using Word = std::array<uint32_t, 4>;

    static constexpr size_t WORDS = 156;
    static constexpr size_t LANES = WORDS * 4;

    uint32_t& lane(size_t i) { return state[i / 4][i % 4]; }
    void certify_period();
    void regenerate();

    std::array<Word, WORDS> state{};
    size_t used = LANES;
};
