// A page about one monster or artifact, written both onto the screen and into lines that can be pasted into the chat.
#pragma once

#include "lore/game_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The header first; none at all when the file does not have the record.
using PasteLines = std::vector<std::string>;

class LorePage {
public:
    /// The header begins with a colour escape, which is only pasted; on the screen it has the colour `attr`.
    LorePage(std::string header, uint8_t attr);

    /// These draw on the current row.
    void draw(int column, uint8_t attr, std::string_view text) const;
    void draw_text(std::string_view text) const; // at the margin, in the plain colour
    void next_row() { row++; }

    void start_paste_line(std::string_view text) { pasted.emplace_back(text); }
    void paste(std::string_view text) { pasted.back() += text; }

    /// Where a line has gone, for revise_line.
    struct LinePlace {
        int row;
        size_t paste_index;
    };

    /// A row and a paste line of its own.
    LinePlace add_line(std::string_view text) { return add_line(text, text); }
    LinePlace add_line(std::string_view drawn, std::string_view paste_text);
    void revise_line(LinePlace place, std::string_view text);

    /// The D lines of the record that the file stands in.
    void add_description(GameFile& file);

    /// These draw a label on the current row; the words that are added afterwards run on behind it.
    void begin_flags();
    void begin_abilities(int one_in);
    void add_flags(std::string_view words);
    void add_abilities(std::string_view words);

    /// As many lines, and as much of each, as a paste may hold.
    PasteLines paste_lines() const;

private:
    void paste_description(std::string_view text);
    void begin_words(std::string_view label, std::string_view paste_label);

    /// Gives the part of the words that had to go onto the next row.
    std::string_view place(std::string_view words);

    PasteLines pasted;
    int row;
    int column = 0;
    int wraps = 0;
};

/// "A | B" becomes "A B ", less the flags that are of no interest to players.
std::string flag_words(std::string_view flags, std::span<const std::string_view> left_out = {});

/// Colours the flags that matter most in a fight.
std::string highlight_flags(std::string words);

/// How many bytes of highlighted words are colour escapes, which take no room on the screen.
int highlit_flags(std::string_view words);
