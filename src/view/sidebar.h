// The fields left of the map. Each is drawn when its value arrives, and leaves the cursor where it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A stat value in six columns, such as " 18/50".
std::string cnv_stat(int value);

/// "STR: ", or "Str: " while the stat is reduced.
std::string_view stat_label(int stat, bool reduced);

/// The colour of a stat that is not reduced, which tells whether its base value can still grow.
uint8_t stat_colour(int base);

/// Blanks the width of the sidebar, and writes as much of `info` as fits there.
void prt_field(std::string_view info, int row, int col);

/// The race and the class.
void prt_basic();
void prt_title(std::string_view title);

/// The level and experience rows, from the player record. Menus reload options too, so it draws beneath them itself.
void prt_level();

void prt_gold(int gold);
void prt_stat(int stat, int max, int cur, int cur_base);
void prt_sane(uint8_t attr, std::string_view text);
void prt_ac(int ac);
void prt_hp(int max, int cur);
void prt_sp(int max, int cur);
void prt_stamina(int max, int cur);
void prt_extra_status(std::string_view status);
void prt_party_stats(int member, uint8_t attr, std::string_view name, int lev, int chp, int mhp, int csp, int msp);

/// In the order in which the server lists them.
enum Hindrance {
    HEAVY_ARMOUR,
    AWKWARD_ARMOUR,
    AWKWARD_GLOVES,
    HEAVY_WEAPON,
    HEAVY_SHIELD,
    HEAVY_SHOOTER,
    UNSUITABLE_WEAPON,
    AWKWARD_WEAPON,
    EASY_WIELD,
    BURDENED,
    MARTIAL_ARTS_ARMOUR,
    ROGUE_ARMOUR,
    AWKWARD_SHOOTER,
    HINDRANCE_COUNT,
};

using Encumbrance = std::array<bool, HINDRANCE_COUNT>;

void prt_encumberment(const Encumbrance& encumbrance);

/// Draws "[----------]" across the sidebar and fills its first `count` cells with `mark`.
void prt_gauge(int row, uint8_t frame_attr, int count, uint8_t attr, char mark);

constexpr int GAUGE_CELLS = 10;
