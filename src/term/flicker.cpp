#include "term/flicker.h"

#include "core/colours.h"
#include "core/features.h"
#include "core/numbers.h"
#include "core/random.h"
#include "model/options.h"
#include "model/weather.h"
#include "platform/ticks.h"
#include "term/term.h"

#include <array>
#include <string_view>

namespace {

/// By attribute, from TERM_MULTI up to TERM_LAMP: the colour letters to draw from, each as often as its chance asks.
constexpr std::array<std::string_view, TERM_LAMP - TERM_MULTI> PALETTES{
    "wsorgbuDWvyRGBU", // m
    "GGg",             // p
    "yRRRRrr",         // f
    "WWWww",           // c
    "ssssD",           // a
    "wwbbbbbbbbbBBB",  // e
    "UUUuu",           // C
    "yyyUU",           // S
    "sssuu",           // H
    "yyyoo",           // L
    "DDDDs",           // A
    "vRo",             // M
    "RGByv",           // I
    "DDDDDDDDDs",      // no letter
    "DDDDDDDDDs",      // no letter
    "rRwGbDg",         // h
    "wUUBy",           // P
    "RRvvv",           // x
    "GDDD",            // n
    "booo",            // T
    "ssWWW",           // q
    "WWooo",           // F
    "Uss",             // V
    "GBB",             // t
    "ruu",             // E
    "Bvvvv",           // N
    "DDDDov",          // Q
    "Bbbb",            // Y
    "Bwww",            // i
    "rRRRR",           // l
    "RRRRrUUU",        // O
    "rg",              // k
    "GGggggg",         // K
    "oDDDDD",          // j
    "ooooyw",          // J
    "rDDDD",           // X
    "yyyyo",           // z, in the third of all draws in which it is not e
};

constexpr uint8_t TERM_ELECTRIC = 21;
constexpr uint8_t TERM_THUNDER = 52;

bool rand_term_lamp = false; // lamps burn brightly during this tick
int flticks = 0;

uint8_t one_of(std::string_view letters) { return color_char_to_attr(letters[Rand_div(letters.size())]); }

uint8_t from_palette(uint8_t attr) { return one_of(PALETTES[attr - TERM_MULTI]); }

/// Lamps gutter more often in a wind that the player can see.
void update_lamp() {
    const int64_t wind = weather_wind;
    rand_term_lamp = Rand_div(wind && wind_noticable ? saturate(2 * (wind + wind % 2) - 1) : 20) != 0;
}

void redraw_animated_cells() {
    for (int y = 0; y < Term->hgt; y++) {
        for (int x = 0; x < Term->wid; x++) {
            const Cell& cell = Term->scr.at(x, y);
            if (is_animated(cell.attr)) Term->text_hook(x, y, flick_colour(cell.attr), {&cell.ch, 1});
        }
    }
    Term_xtra(TERM_XTRA_FRESH, 0);
}

} // namespace

uint8_t flick_colour(uint8_t attr) {
    // Older servers send both flags one bit lower.
    const bool high_flags = server_has(feature::high_flicker_flags);
    const int flags = high_flags ? attr : attr << 1 | (attr & TERM_FLICK_RED);
    const uint8_t base = attr & (high_flags ? 0x3F : 0x1F);

    if (flags & TERM_FLICK_WHITE) return base && Rand_div(7) < 5 ? base : one_of("wD");
    if (flags & TERM_FLICK_RED) return base && Rand_div(6) < 3 ? base : one_of("DRy");

    if (base == TERM_LAMP) return rand_term_lamp ? TERM_YELLOW : TERM_ORANGE;
    if (base == TERM_LAMP_DIM) return rand_term_lamp ? TERM_L_UMBER : TERM_UMBER;
    if (base == TERM_THUNDER && Rand_div(3)) return from_palette(TERM_ELECTRIC);
    return has_index(PALETTES, base - TERM_MULTI) ? from_palette(base) : base;
}

uint8_t get_shimmer_color() { return from_palette(TERM_SHIMMER); }

void flicker() {
    update_lamp();
    for (term* t : cav_term) {
        if (!t || !t->text_hook) continue;
        const ActiveTerm active(t);
        redraw_animated_cells();
        if (!c_cfg.recall_flicker) break;
    }
}

void do_flicker() {
    if (ticks <= flticks) return;
    flicker();
    flticks = ticks;
}
