#include "core/colours.h"

#include <gtest/gtest.h>

TEST(Colours, LettersAndAttributesMapBothWays) {
    const std::pair<char, int> cases[]{{'d', 0}, {'U', 15}, {'m', 16}, {'I', 28}, {'h', 31}, {'E', 40}, {'z', 52}};
    for (const auto& [letter, attr] : cases) {
        EXPECT_EQ(color_char_to_attr(letter), attr);
        EXPECT_EQ(color_attr_to_char(attr), letter);
    }
    for (char letter : {'Z', ' ', '\0'}) EXPECT_EQ(color_char_to_attr(letter), -1);
    for (int attr : {-1, 29, 30, 53, 200}) EXPECT_EQ(color_attr_to_char(attr), 'w');
}
