/*
 * Wraps the line editor and the prompts for questions that need a text, a number or a file name.
 * The text questions give nullopt for a cancelled answer, which keeps it apart from an empty one;
 * the file name questions then refuse the empty one too.
 */
#include "dialogs/text_fields.h"

#include "console/line_editor.h"
#include "console/print.h"
#include "console/prompts.h"
#include "core/format.h"
#include "core/text.h"
#include "model/character.h"
#include "model/map.h"
#include "platform/files.h"

std::optional<std::string> ask_on_row(int row, std::string_view prompt, int len, std::string_view initial,
                                      uint8_t prompt_attr) {
    c_prt(prompt_attr, prompt, row, 0);
    std::string text(initial);
    // The editor changes `text` in place, so the initial text comes back when the player just
    // accepts it.
    if (!askfor_aux(text, len)) return std::nullopt;
    return text;
}

std::optional<int> ask_line_number(int lines, int len, std::string_view initial) {
    const auto answer = ask_on_row(status_row(), format("Goto Line(max %d): ", lines), len, initial);
    if (!answer) return std::nullopt;
    // The number is not held against `lines`; the caller must bring it into range.
    return leading_number(*answer);
}

std::optional<std::string> ask_file_name(std::string_view prompt, std::string_view suggestion) {
    // The suggestion holds the character's name, which is the server's text.
    auto name = get_string(prompt, MAX_SHORT_TEXT, safe_file_name(suggestion));
    if (!name || name->empty() || name->front() == ' ') return std::nullopt;
    return name;
}

std::optional<std::string> ask_settings_file(std::string_view title, int row, uint8_t prompt_attr,
                                             std::string_view extension) {
    constexpr int FIELD_LENGTH = 70;
    c_put_str(TERM_L_GREEN, title, row, 0);
    // The field takes the row below the title, so `row` must not be the last one.
    auto name = ask_on_row(row + 1, "File: ", FIELD_LENGTH, safe_file_name(cname).append(extension), prompt_attr);
    if (!name || name->empty()) return std::nullopt;
    return name;
}

int32_t ask_gold() { return get_quantity_or_all("How much gold ('a' or spacebar for all)? ", NO_MAXIMUM); }
