/*
 * Draws the changeable rows of the party menu and of the guild options screen from the global
 * party and guild records. The functions neither clear the screen nor refresh it; they overwrite
 * fixed rows, so they can run again whenever a record changes. To leave no remains of older text,
 * a row is either erased first, through replace_row, or written with texts padded to cover each
 * other. display_party_status chooses between two layouts according to whether the server has open
 * parties.
 */
#include "view/party_status.h"

#include "console/labels.h"
#include "console/print.h"
#include "core/features.h"
#include "core/format.h"
#include "model/party.h"
#include "term/term.h"
#include "view/grades.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr int INDENT = 5;
constexpr int ADDERS_IN_FIRST_ROW = 3;

constexpr Grade MIN_LEVEL_SCALE[]{
    {LOWEST, TERM_WHITE}, {2, TERM_L_GREEN}, {11, TERM_GREEN},  {20, TERM_YELLOW},
    {30, TERM_ORANGE},    {40, TERM_RED},    {51, TERM_VIOLET},
};

constexpr Label RULE_EXPLANATIONS[]{
    {5, INDENT, TERM_L_WHITE, "    Allows players designated via /guild_adder command to add others."},
    {7, INDENT, TERM_L_WHITE, "    If a guild mate ghost-dies then the next character he logs on with"},
    {8, INDENT, TERM_L_WHITE, "    - if it is newly created - is automatically added to the guild again."},
    {10, INDENT, TERM_L_WHITE, "    Minimum character level required to get added to the guild."},
};

// Erases from `col` to the end of the row first, so that a shorter text leaves no tail of the old
// one; what lies left of `col` stays.
void replace_row(uint8_t attr, std::string_view text, int row, int col) {
    Term_erase(col, row);
    c_put_str(attr, text, row, col);
}

void put_party_entry(bool can_join) {
    // Both wordings have the same length, so either covers the other without erasing; keep them
    // equal when changing one. The guild entry below relies on the same.
    put_str(menu_entry('3', 'G', can_join ? "Add yourself to party" : "Add a player to party"), 4, INDENT);
}

void put_guild_entry(bool can_join) {
    put_str(menu_entry('b', 'U', can_join ? "Add yourself to guild" : "Add a player to guild"), 9, INDENT);
}

void put_membership(const Membership& group, std::string_view without, int row) {
    // An empty name stands for not being a member, and `without` is then shown in place of the
    // details.
    if (group.name.empty()) return replace_row(TERM_SLATE, without, row, 0);
    replace_row(TERM_WHITE, format("%s (%s, %s)", group.name, group.members, group.owner), row, 0);
}

void put_guild_hall() {
    // Only -1 reports that there is no hall. Any other negative value leaves row 2 untouched.
    if (guildhall_wx == -1) replace_row(TERM_SLATE, "The guild does not own a guild hall.", 2, INDENT);
    if (guildhall_wx < 0) return;
    const std::string text =
        format("The guild hall is located in the %s area of (%d,%d).", guildhall_pos, guildhall_wx, guildhall_wy);
    replace_row(TERM_L_UMBER, text, 2, INDENT);
}

// The byte 255 and the letter after it switch the colour and take no column. The blank after "no"
// covers the last letter of an earlier "YES".
std::string_view flag_text(uint32_t flag) { return guild.flags & flag ? "\377GYES" : "\377rno "; }

void put_guild_rules() {
    // The level is coloured by its grade: 25 falls in the grade from 20 to 29 and is yellow.
    const char level_colour = color_attr_to_char(grade_of(MIN_LEVEL_SCALE, guild.minlev).attr);
    put_str(format("adders     : %s", flag_text(GUILD_FLAG_ADDERS)), 4, INDENT);
    put_str(format("autoreadd  : %s", flag_text(GUILD_FLAG_AUTOREADD)), 6, INDENT);
    // The trailing blanks cover digits left by a longer number.
    put_str(format("minlev     : \377%c%d   ", level_colour, guild.minlev), 9, INDENT);
    draw_labels(RULE_EXPLANATIONS);
}

void put_adders() {
    std::string first_row, second_row;
    int listed = 0;
    for (const std::string& name : guild.adder) {
        // Empty entries are skipped without being counted, so a gap in the list does not use up a
        // place in the first row.
        if (name.empty()) continue;
        // The first three names fill the first row and the rest share the second: A to E give "A,
        // B, C" and "D, E".
        std::string& row = listed++ < ADDERS_IN_FIRST_ROW ? first_row : second_row;
        row += row.empty() ? name : ", " + name;
    }
    const std::string heading = "Adders are: ";
    replace_row(TERM_SLATE, heading + first_row, 11, INDENT);
    // Indented by the heading's 12 characters, so that the names line up. The row is written even
    // when it is empty, which removes names that are no longer listed.
    replace_row(TERM_SLATE, std::string(heading.size(), ' ') + second_row, 12, INDENT);
}

} // namespace

void display_guild_status() {
    put_guild_entry(guild_info.name.empty());
    put_membership(guild_info, "(You are not in a guild.)", 22);
}

void display_party_status() {
    if (server_has(feature::open_parties)) {
        put_party_entry(party_info.name.empty());
        put_membership(party_info, "(You are not in a party.)", 21);
        display_guild_status();
    } else {
        // Without open parties the player is not offered to add himself, and rows 20 to 22 show
        // the party's three texts as they are.
        put_party_entry(false);
        put_guild_entry(false);
        replace_row(TERM_WHITE, party_info.name, 20, 0);
        replace_row(TERM_WHITE, party_info.members, 21, 0);
        replace_row(TERM_WHITE, party_info.owner, 22, 0);
    }
    prt("Command: ", 18, 0);
}

void display_guild_config() {
    put_guild_hall();
    put_guild_rules();
    put_adders();
}
