// How the macro wizard asks. An answer of none means that the player abandons the wizard.
#pragma once

#include "term/term.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The wizard's frame lies above this row, and each step has the rows from here on.
constexpr int WIZARD_BODY_ROW = 8;

/// Where explanations begin.
constexpr int WIZARD_TEXT_ROW = 10;

using Lines = std::vector<std::string>;

/// One line to a row, in place of what stood there.
void draw_lines(Position first, uint8_t attr, const Lines& lines);

/// An explanation, and the label of the answer.
struct Question {
    int column;
    Lines explanation;
    std::string label;
    Position label_at;
    Position entry_at{47, 16};
};

void show_question(const Question& question);

/// Waits for one of the `offered` keys.
std::optional<char> pick(std::string_view offered);

/// Waits for the letter of one of `count` entries, which are lettered from 'a'.
std::optional<int> pick_index(size_t count);

/// Shows the question and reads a line.
std::optional<std::string> ask_text(const Question& question);
