// The one-line text editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum AskforMode {
    ASKFOR_PLAIN,
    ASKFOR_PRIVATE, // a password: masked, and kept out of the history
    ASKFOR_CHAT,    // a chat line: it has channels and a history of its own
};

/// For the next edit only: 'a' or space in the empty field answers "a" at once.
inline bool inkey_letter_all = false;

/// Edits `text`, which holds the default, in a field of `len` characters at the cursor.
/// ESC empties it and gives false.
bool askfor_aux(std::string& text, int len, AskforMode mode = ASKFOR_PLAIN);

/// The same in a field at a given place; none for ESC.
std::optional<std::string> ask_at(int row, int col, int len, std::string_view initial = "",
                                  AskforMode mode = ASKFOR_PLAIN);
