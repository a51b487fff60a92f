/*
 * Prompts for a file name, starting from the character's name.
 */
#include "settings/file_prompt.h"

#include "console/line_editor.h"
#include "console/print.h"
#include "model/character.h"
#include "platform/files.h"

namespace {

constexpr int MAX_FILE_NAME = 70;

} // namespace

std::optional<std::string> ask_file_name(std::string_view title, int row, uint8_t prompt_attr,
                                         std::string_view extension) {
    c_put_str(TERM_L_GREEN, title, row, 0);
    c_put_str(prompt_attr, "File: ", row + 1, 0);

    // Only cname goes through safe_file_name; the extension is appended as given, and the player
    // may edit the whole before accepting it.
    std::string name = safe_file_name(cname).append(extension);
    if (!askfor_aux(name, MAX_FILE_NAME) || name.empty()) return std::nullopt;
    return name;
}
