#include "dialogs/text_fields.h"

#include "console/line_editor.h"
#include "console/print.h"
#include "console/prompts.h"
#include "core/format.h"
#include "core/text.h"
#include "model/map.h"
#include "platform/files.h"

std::optional<std::string> ask_on_row(int row, std::string_view prompt, int len, std::string_view initial,
                                      uint8_t prompt_attr) {
    c_prt(prompt_attr, prompt, row, 0);
    std::string text(initial);
    if (!askfor_aux(text, len)) return std::nullopt;
    return text;
}

std::optional<int> ask_line_number(int lines, int len, std::string_view initial) {
    const auto answer = ask_on_row(status_row(), format("Goto Line(max %d): ", lines), len, initial);
    if (!answer) return std::nullopt;
    return leading_number(*answer);
}

std::optional<std::string> ask_file_name(std::string_view prompt, std::string_view suggestion) {
    constexpr int max_length = 79;

    // The suggestion holds the character's name, which is the server's text.
    auto name = get_string(prompt, max_length, cut(safe_file_name(suggestion), max_length));
    if (!name || name->empty() || name->front() == ' ') return std::nullopt;
    return name;
}
