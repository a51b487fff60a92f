/*
 * Draws the wizard's questions and turns a single key or a typed line into an answer. Index
 * answers go through the key reader, and text answers draw their question first.
 */
#include "settings/wizard_prompts.h"

#include "console/inkey.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"

namespace {

constexpr int MAX_ANSWER = 159;
// Stops short of 'p', which pick takes as a wish to leave.
constexpr std::string_view LETTERS = "abcdefghijklmno";

} // namespace

void draw_lines(Position first, uint8_t attr, const Lines& lines) {
    for (int row = first.y; const std::string& line : lines) {
        // Cleared from column 0, not from first.x, so older text to the left goes too.
        Term_erase(0, row);
        c_put_str(attr, line, row++, first.x);
    }
}

void show_question(const Question& question) {
    draw_lines({question.column, WIZARD_TEXT_ROW}, TERM_GREEN, question.explanation);
    c_put_str(TERM_L_GREEN, question.label, question.label_at.y, question.label_at.x);
}

std::optional<char> pick(std::string_view offered) {
    for (;;) {
        const int key = inkey();
        if (key == ESCAPE || key == KEY_BACKSPACE || key == 'p') return std::nullopt;
        if (is_one_of(key, offered)) return static_cast<char>(key);
        screenshot_key(key);
    }
}

std::optional<int> pick_index(size_t count) {
    const auto letter = pick(LETTERS.substr(0, count));
    if (!letter) return std::nullopt;
    // With three entries, 'c' gives 2.
    return *letter - 'a';
}

std::optional<std::string> ask_text(const Question& question) {
    show_question(question);
    return ask_at(question.entry_at.y, question.entry_at.x, MAX_ANSWER);
}
