// A line of text with a cursor in it, and the edits that need no screen.
#pragma once

#include <string>
#include <string_view>

class EditLine {
public:
    explicit EditLine(size_t capacity) : capacity(capacity) {}

    const std::string& text() const { return characters; }
    int cursor() const { return static_cast<int>(position); }

    /// Takes as much as fits, and puts the cursor behind it.
    void assign(std::string_view text);

    /// Inserts a printable key, and follows the keys that move and delete. Others do nothing.
    void edit(int key);

private:
    bool in_word(size_t index) const;
    size_t word_left() const;
    size_t word_right() const;
    void delete_back_to(size_t start);
    void delete_word();

    size_t capacity;
    std::string characters;
    size_t position = 0;
};
