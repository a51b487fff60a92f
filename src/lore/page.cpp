/*
 * Writes one page to two places at once: text goes to the terminal at the current row and, with
 * colour escapes, to the last of a growing list of chat lines. The constructor puts the header in
 * both, so there is always a chat line to append to. Flags and abilities need their begin call
 * first, since it sets the column from which the words run on. Screen and chat wrap by separate
 * rules, and the cap on the number of chat lines is applied only when they are fetched.
 */
#include "lore/page.h"

#include "console/chat_channel.h"
#include "core/colours.h"
#include "core/format.h"
#include "core/text.h"
#include "model/character.h"
#include "model/map.h"
#include "term/term.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int HEADER_ROW = 5;
constexpr int FIRST_BODY_ROW = 7;
constexpr int HEADER_COLUMN = 5;
constexpr int BODY_COLUMN = 1;
constexpr int WRAP_COLUMN = 2;

constexpr size_t MAX_PASTE_LINES = 18;

// Each of these includes the speaker's name.
constexpr size_t CHAT_ROW_WIDTH = 75;
constexpr size_t DESCRIPTION_ROOM = 240;
constexpr size_t FLAGS_ROOM = 236;

constexpr std::string_view IN_UMBER = "\377u";
constexpr std::string_view IN_SLATE = "\377s";

struct Highlight {
    char colour_letter;
    std::vector<std::string_view> keywords;
};

const Highlight HIGHLIGHTS[]{
    {'w', {"IM_COLD", "IM_FIRE", "IM_ACID", "IM_ELEC", "IM_POIS", "IM_WATER"}},
    {'y', {"SUSCEP_COLD", "SUSCEP_FIRE", "SUSCEP_ACID", "SUSCEP_ELEC", "SUSCEP_POIS", "HURT_LITE", "HURT_ROCK"}},
    {'o', {"ANIMAL", "ORC", "TROLL", "GIANT", "DRAGON", "DEMON", "UNDEAD", "EVIL", "GOOD"}},
    {'U', {"UNIQUE", "NAZGUL"}},
    {'g', {"NEUTRAL", "FRIENDLY", "PET", "QUESTOR"}},
};

/// The server puts the speaker's name in front of every chat line, which leaves that much less for the paste.
size_t speaker_length() { return std::min<size_t>(cname.size(), MAX_SHORT_TEXT); }

/// A whole number of the rows into which the server breaks a chat line.
size_t description_paste_width() {
    // A name of 5 bytes leaves 70 of each 75, and three such rows fit into the remaining 235, so
    // the width is 210. The fallback of 1 keeps the divisor above zero for a very long name.
    const size_t chat_row = speaker_length() < CHAT_ROW_WIDTH ? CHAT_ROW_WIDTH - speaker_length() : 1;
    return (DESCRIPTION_ROOM - speaker_length()) / chat_row * chat_row;
}

size_t flags_paste_limit() { return FLAGS_ROOM - speaker_length(); }

int visible_length(std::string_view words) { return std::ssize(words) - highlit_flags(words); }

} // namespace

LorePage::LorePage(std::string header, uint8_t attr) : row(FIRST_BODY_ROW) {
    Term_putstr(HEADER_COLUMN, HEADER_ROW, -1, attr, skip(header, 2));
    pasted.push_back(std::move(header));
}

void LorePage::draw(int x, uint8_t attr, std::string_view text) const { Term_putstr(x, row, -1, attr, text); }

void LorePage::draw_text(std::string_view text) const { draw(BODY_COLUMN, TERM_UMBER, text); }

LorePage::LinePlace LorePage::add_line(std::string_view drawn, std::string_view paste_text) {
    draw_text(drawn);
    start_paste_line(IN_UMBER);
    paste(paste_text);
    return {row++, pasted.size() - 1};
}

// The whole chat line is replaced, even where add_line was given a separate text for it. The
// current row stays put, so a line may be revised after others have followed it.
void LorePage::revise_line(LinePlace place, std::string_view text) {
    Term_putstr(BODY_COLUMN, place.row, -1, TERM_UMBER, text);
    pasted[place.paste_index] = std::string(IN_UMBER).append(text);
}

void LorePage::add_description(GameFile& file) {
    start_paste_line(IN_UMBER);
    while (const auto line = file.next_in_record()) {
        if (line->tag() != 'D') continue;
        // On a line of nothing but blanks find_last_not_of gives npos, and adding 1 wraps that to
        // 0, which leaves an empty text.
        const std::string_view text = line->body().substr(0, line->body().find_last_not_of(' ') + 1);
        draw_text(text);
        next_row();
        paste_description(text);
    }
}

void LorePage::paste_description(std::string_view text) {
    const auto fits = [&](size_t length) { return pasted.back().size() + length <= description_paste_width(); };

    // With a width of 210 and 200 bytes used, a 30-byte text that starts with "The " first adds
    // those 4 bytes. If the next word has 9, it would end at 213, so a new line is started and the
    // rest goes there in one piece.
    while (!fits(text.size())) {
        const size_t word_length = text.find(' ');
        if (word_length == text.npos || !fits(word_length)) {
            start_paste_line(IN_UMBER);
            break;
        }
        paste(text.substr(0, word_length + 1));
        text.remove_prefix(word_length + 1);
    }
    paste(text);
    paste(" ");
}

void LorePage::begin_words(std::string_view label, std::string_view paste_label) {
    draw_text(label);
    start_paste_line(paste_label);
    column = BODY_COLUMN + label.size();
}

void LorePage::begin_flags() { begin_words("Flags: ", "\377uFlags: \377s"); }

void LorePage::begin_abilities(int one_in) {
    begin_words(format("Abilities (~1 in %d turns): ", one_in), format("\377uAbilities (1 in %d): \377s", one_in));
}

void LorePage::add_flags(std::string_view words) {
    place(words);

    const size_t used = pasted.back().size();
    // With a limit of 231, 220 bytes used and 20 to add, room is 10: words whose closing blank
    // lies within the next 10 bytes stay here, and the rest starts a new line. Without such a
    // blank rfind gives npos, whole_words becomes 0 and everything moves on.
    if (used + words.size() >= flags_paste_limit()) {
        const size_t room = used < flags_paste_limit() ? flags_paste_limit() - used - 1 : 0;
        const size_t whole_words = words.substr(0, room).rfind(' ') + 1;
        paste(words.substr(0, whole_words));
        start_paste_line(IN_SLATE);
        words.remove_prefix(whole_words);
    }
    paste(words);
}

void LorePage::add_abilities(std::string_view words) {
    const std::string_view wrapped = place(words);
    paste(words.substr(0, words.size() - wrapped.size()));

    // Two rows of the screen fill one chat line.
    if (!wrapped.empty() && wraps % 2 == 0) start_paste_line(IN_SLATE);
    paste(wrapped);
}

std::string_view LorePage::place(std::string_view words) {
    const auto put = [&](std::string_view piece) {
        draw(column, TERM_SLATE, piece);
        column += visible_length(piece);
    };

    // At most one wrap happens per call: once a word does not fit, it and all that follow go onto
    // the next row unchecked, so a caller should pass no more than a row can hold.
    while (!words.empty()) {
        const size_t word_length = std::min(words.find(' '), words.size());
        if (column + word_length > LAST_COLUMN) {
            next_row();
            wraps++;
            column = WRAP_COLUMN;
            put(words);
            break;
        }
        put(words.substr(0, word_length + 1));
        words = skip(words, word_length + 1);
    }
    return words;
}

PasteLines LorePage::paste_lines() const {
    PasteLines lines;
    for (const std::string& line : pasted) {
        if (lines.size() < MAX_PASTE_LINES) lines.push_back(cut(line, LONGEST_PASTE));
    }
    return lines;
}

std::string flag_words(std::string_view flags, std::span<const std::string_view> left_out) {
    // The blank in front lets the first flag be found like any other.
    std::string words = " ";
    for (char c : flags) {
        if (c != ' ') words += c == '|' ? ' ' : c;
    }
    words += ' ';

    for (std::string_view flag : left_out) {
        // Asking for a blank on both sides keeps ORC from matching inside a longer flag, and
        // erasing only one of the two keeps the neighbours apart: " A B " less A is " B ".
        if (size_t at = words.find(format(" %s ", flag)); at != words.npos) words.erase(at, flag.size() + 1);
    }
    return words.substr(1);
}

std::string highlight_flags(std::string words) {
    for (const auto& [colour_letter, keywords] : HIGHLIGHTS) {
        for (std::string_view keyword : keywords) {
            size_t at = words.find(keyword);
            if (at == 0 || (at != words.npos && words[at - 1] == ' ')) {
                words.replace(at, keyword.size(), format("\377%c%s\377s", colour_letter, keyword));
            }
        }
    }
    return words;
}

// PET when highlighted has 7 bytes, 4 of them in the escapes before and behind it, so it moves the
// column by 3.
int highlit_flags(std::string_view words) { return 2 * std::ranges::count(words, MARK_COLOR); }
