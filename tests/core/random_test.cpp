/*
 * Checks the random generators for exact outputs from known seeds and for the spread of many
 * draws.
 */
#include "core/random.h"
#include "core/sfmt.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

TEST(Random, TheTwisterGivesItsPublishedOutputs) {
    Sfmt19937 twister(1234);
    for (uint32_t expected : {3440181298U, 1564997079U, 1510669302U}) EXPECT_EQ(twister.next(), expected);
}

TEST(Random, DrawsFollowTheSeedAndTheMode) {
    EXPECT_EQ(Rand_mod(1000), 771) << "12345 >> 4, from the quick generator";

    Rand_quick = false;
    Rand_state_init(1234);
    EXPECT_EQ(Rand_div(1) + Rand_div(0) + Rand_div(-5), 0) << "and these draw nothing";
    // These use the twister's first two outputs for the seed 1234: 3440181298 is about 0.80 of
    // 2^32, and 1564997079 leaves 79 when divided by 1000.
    EXPECT_EQ(Rand_div(100), 80);
    EXPECT_EQ(Rand_mod(1000), 79);
}

TEST(Random, DiceAndNormalValuesHaveTheirDistributions) {
    constexpr int DRAWS = 30000;
    Rand_quick = false;
    Rand_state_init(1);

    std::array<int, 7> faces{};
    double squares = 0;
    for (int i = 0; i < DRAWS; i++) {
        faces.at(damroll(1, 6))++;
        squares += std::pow(randnor(500, 100) - 500, 2);
    }
    // The seed is fixed, so the 30000 rolls come out alike in each run; a face is expected 5000
    // times, give or take 250.
    for (int face = 1; face <= 6; face++) EXPECT_NEAR(faces[face], DRAWS / 6, 250);
    EXPECT_NEAR(std::sqrt(squares / DRAWS), 100, 3);
    EXPECT_EQ(damroll(0, 6), 0);
}
