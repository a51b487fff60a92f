#include "script/script_files.h"

#include "console/top_line.h"
#include "platform/files.h"
#include "platform/library.h"

std::optional<std::string> read_script(std::string_view name) {
    if (!stays_inside(name)) return std::nullopt;
    const auto bytes = read_file(path_build(CAVRUND_DIR_SCPT, name));
    if (!bytes) return std::nullopt;

    // A line end inside a string must be one character, wherever the script was written.
    std::string text;
    for (const char c : *bytes) {
        if (c == '\n' && text.ends_with('\r')) text.pop_back();
        text += c;
    }
    return text;
}

void cat_script(std::string_view name) {
    if (!stays_inside(name)) return;
    const File file = my_fopen(path_build(CAVRUND_DIR_SCPT, name), "r");
    if (!file) return;
    while (const auto line = my_fgets(file)) c_msg_print(*line);
}
