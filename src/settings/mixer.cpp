/*
 * Runs a full-screen mixer in which keys flip four audio switches and move four volume sliders.
 * The loop in interact_audio() redraws the whole screen, waits for one key and passes it to
 * handle_key(), so the functions that change a setting need not draw anything. They share
 * cur_item, the selected position, and write straight into the settings through the references in
 * STRIPS. After each such write set_mixing() is called, so a change counts at once and leaving the
 * screen has nothing to confirm or undo.
 */
#include "settings/mixer.h"

#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "console/alerts.h"
#include "console/inkey.h"
#include "console/labels.h"
#include "console/menu_screen.h"
#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "model/options.h"
#include "term/term.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

/// A switch and its slider. The screen shows the four switches, and then the four sliders.
struct Strip {
    std::string_view label;
    // A reference member can be written through a const Strip, which is why flip() and
    // change_selected() take the strip as const and still change the setting behind it.
    bool& on;
    int& volume;
    std::string_view shortcuts; // in upper case they select the slider
};

// The order fixes the columns. draw_hot_keys() relies on Master being first and Music second when
// it puts their keys under column_of(0) and column_of(1).
constexpr std::array<Strip, 4> STRIPS{{
    {"Master", cfg_audio_master, cfg_audio_master_volume, "a"},
    {"Music", cfg_audio_music, cfg_audio_music_volume, "cm"},
    {"Sound", cfg_audio_sound, cfg_audio_sound_volume, "s"},
    {"Weather", cfg_audio_weather, cfg_audio_weather_volume, "w"},
}};

// Items 0 to 3 are the switches and 4 to 7 the sliders, in the same order, so adding this number
// to a switch gives its slider.
constexpr int FIRST_SLIDER = STRIPS.size();
constexpr int ITEMS = 2 * FIRST_SLIDER;
constexpr int VOLUME_STEP = 10;

constexpr int STATUS_ROW = 4;
constexpr int SLIDER_TOP = 7;
constexpr int SLIDER_BOTTOM = 17;
constexpr int HOT_KEY_ROW = 15;
constexpr int LABEL_ROW = 20;

constexpr Label HEADINGS[]{
    {0, 30, TERM_L_UMBER, "*** Audio Mixer ***"},
    {1, 3, TERM_L_UMBER, "Press arrow keys to navigate/modify, RETURN/SPACE to toggle, ESC to leave."},
    {2, 6, TERM_L_UMBER, "Shortcuts: 'a','w','s','c'/'m'. Shift + shortcut to jump to a slider."},
};

// Kept outside interact_audio(), so the mixer opens again on the item that was selected last.
int cur_item = 0;

// A switch and its slider share one strip: items 1 and 5 both give 1, which is Music.
const Strip& strip_of(int item) { return STRIPS[item % STRIPS.size()]; }

// Eight items at ten columns each: item 0 starts in column 2 and item 7 in column 72.
constexpr int column_of(int item) { return 2 + 10 * item; }

void draw_pack_status() {
    const auto status = [](uint8_t attr, std::string_view text) { c_put_str(attr, text, STATUS_ROW, 12); };
    const auto lacking = [](std::string_view text) { c_put_str(TERM_L_RED, text, STATUS_ROW, 34); };

    if (quiet_mode) {
        status(TERM_L_RED, "  Client is running in 'quiet mode': Audio is disabled.  ");
    } else if (has_sound_pack() && has_music_pack()) {
        status(TERM_L_GREEN, "     Sound pack and music pack have been detected.      ");
    } else if (has_sound_pack()) {
        status(TERM_L_GREEN, "Sound pack detected.");
        lacking("No music pack seems to be installed.");
    } else if (has_music_pack()) {
        status(TERM_L_GREEN, "Music pack detected.");
        lacking("No sound pack seems to be installed.");
    } else {
        status(TERM_L_RED, "Neither sound pack nor music pack seems to be installed. ");
    }
}

void draw_switch(bool on, int col) {
    put_str(format(" [%s]", on ? "\377GX\377w" : " "), 12, col);
    c_put_str(TERM_SLATE, "on/off", 13, col);
}

void draw_slider(int volume, int col) {
    put_str("  ^", SLIDER_TOP - 1, col);
    for (int row = SLIDER_TOP; row <= SLIDER_BOTTOM; row++) c_put_str(TERM_SLATE, "  |", row, col);
    put_str("  V", SLIDER_BOTTOM + 1, col);
    // Drawn after the bar because it replaces one of its marks. A volume of 100 lands on 17 - 10 =
    // 7, the top row, and 0 on row 17; the division drops the rest, so 45 is shown like 40.
    c_put_str(TERM_L_GREEN, "  =", SLIDER_BOTTOM - volume / VOLUME_STEP, col);
}

void draw_hot_keys() {
    const std::string_view master_key = c_cfg.rogue_like_commands ? "CTRL+V" : "CTRL+N";
    const std::string_view music_key = c_cfg.rogue_like_commands ? "CTRL+Q" : "CTRL+C";
    c_put_str(TERM_SLATE, master_key, HOT_KEY_ROW, column_of(0));
    c_put_str(TERM_SLATE, music_key, HOT_KEY_ROW, column_of(1));
    c_put_str(TERM_SLATE,
              format("Outside of this mixer you can toggle audio and music by %s and %s.", master_key, music_key), 22,
              3);
}

void draw_mixer() {
    Term_clear();
    draw_labels(HEADINGS);
    draw_pack_status();
    draw_hot_keys();

    for (int item = 0; item < ITEMS; item++) {
        const Strip& strip = strip_of(item);
        if (item < FIRST_SLIDER) {
            draw_switch(strip.on, column_of(item));
        } else {
            draw_slider(strip.volume, column_of(item));
        }
        c_put_str(item == cur_item ? TERM_ORANGE : TERM_WHITE, strip.label, LABEL_ROW, column_of(item));
    }
}

void flip(const Strip& strip) {
    strip.on = !strip.on;
    set_mixing();
}

// What a step beyond full volume does: stay at full, or begin again at 0.
enum class AtTheTop { stay, start_over };

/// Moves the selected slider, or flips the selected switch.
void change_selected(int step, AtTheTop at_the_top = AtTheTop::stay) {
    const Strip& strip = strip_of(cur_item);
    // The step has no meaning for a switch, so '+' and '-' both flip it, just as RETURN does.
    if (cur_item < FIRST_SLIDER) return flip(strip);

    // The sum is tested before it is clamped. RETURN can therefore run a slider through its whole
    // range with one key, while '+' stops at the top.
    const bool starts_over = at_the_top == AtTheTop::start_over && strip.volume + step > FULL_VOLUME;
    strip.volume = starts_over ? 0 : std::clamp(strip.volume + step, 0, FULL_VOLUME);
    set_mixing();
}

bool follow_shortcut(int key) {
    for (int item = 0; item < FIRST_SLIDER; item++) {
        // Compared in lower case, so 'm' and 'M' find the same strip. 'm' flips the Music switch
        // and leaves the selection alone; 'M' selects item 4 + 1 = 5, its slider, and changes no
        // setting.
        if (!is_one_of(to_lower(key), STRIPS[item].shortcuts)) continue;
        if (is_upper(key)) {
            cur_item = FIRST_SLIDER + item;
        } else {
            flip(STRIPS[item]);
        }
        return true;
    }
    return false;
}

void handle_key(int key) {
    switch (key) {
    case '4':
    case 'p': cur_item = step_around(cur_item, -1, ITEMS); break;
    case '6':
    case 'n': cur_item = step_around(cur_item, +1, ITEMS); break;
    case '\r':
    case '\n':
    case ' ': change_selected(VOLUME_STEP, AtTheTop::start_over); break;
    case '+':
    case '8': change_selected(VOLUME_STEP); break;
    case '-':
    case '2': change_selected(-VOLUME_STEP); break;
    default:
        // Shortcuts are tried first, and the bell sounds only if neither function accepts the key.
        // Keys with a case above never get here, so a new shortcut must not be 'n' or 'p'.
        if (!follow_shortcut(key) && !audio_toggle_key(key)) bell();
    }
}

} // namespace

void interact_audio() {
    const MenuScreen menu;
    for (;;) {
        draw_mixer();

        // The selected label is the mark. Outside the command prompt the arrow keys' macros work, and the macros of
        // game commands do not.
        int key = inkey_without_cursor();
        while (screenshot_key(key)) key = inkey_without_cursor();
        if (key == ESCAPE || key == ctrl('F') || key == ctrl('U')) return;
        handle_key(key);
    }
}
