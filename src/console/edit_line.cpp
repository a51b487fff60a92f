/*
 * Applies one key at a time to a string and its cursor. Each edit keeps the position within
 * 0..size, which insert and erase depend on.
 */
#include "console/edit_line.h"

#include "core/text.h"
#include "term/keys.h"

#include <algorithm>

void EditLine::assign(std::string_view text) {
    characters = cut(text, capacity);
    position = characters.size();
}

void EditLine::edit(int key) {
    // Stays at 0 there, as an unsigned position would wrap around.
    const size_t one_left = position ? position - 1 : 0;
    switch (key) {
    case ctrl('A'): position = one_left; break;
    case ctrl('S'): position = std::min(position + 1, characters.size()); break;
    case ctrl('V'): position = 0; break;
    case ctrl('B'): position = characters.size(); break;
    case ctrl('Q'): position = word_left(); break;
    case ctrl('W'): position = word_right(); break;
    case ctrl('D'): characters.erase(position, 1); break;
    case ctrl('E'): delete_word(); break;
    case KEY_BACKSPACE:
    case KEY_DELETE: delete_back_to(one_left); break;
    default:
        if (is_printable(key) && characters.size() < capacity) characters.insert(position++, 1, static_cast<char>(key));
    }
}

bool EditLine::in_word(size_t index) const { return is_letter(characters[index]) || is_digit(characters[index]); }

size_t EditLine::word_left() const {
    // Steps over one character unseen, so a separator before the cursor does not stop it: from the
    // end of "ab cd " it reaches 3.
    size_t start = position ? position - 1 : 0;
    while (start > 0 && in_word(start - 1)) start--;
    return start;
}

size_t EditLine::word_right() const {
    // Skips up to two characters, a separator and a first letter: in "ab cd" it goes from 2 to 5.
    size_t end = std::min(position + 2, characters.size());
    while (end < characters.size() && in_word(end)) end++;
    return end;
}

void EditLine::delete_back_to(size_t start) {
    characters.erase(start, position - start);
    position = start;
}

/// Of the separators on both sides of a word, one goes with it.
void EditLine::delete_word() {
    const size_t start = word_left();
    // In "ab cd ef" with the cursor behind "cd", one space goes too, leaving "ab ef".
    const bool between_separators = start > 0 && position < characters.size() && !in_word(position);
    delete_back_to(between_separators ? start - 1 : start);
}
