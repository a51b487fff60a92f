// What the rest of the program may ask of the front end's windows; the front end fills the slots at start-up.
#pragma once

#include <string>
#include <string_view>

constexpr int NEXT_FONT_SET = -1;

struct WindowHooks {
    void (*resize_main_window)(int cols, int rows) = [](int, int) {};

    /// Gives all windows the fonts of size set 0..3, or of NEXT_FONT_SET.
    void (*change_font)(int set) = [](int) {};
    std::string (*get_font_name)(int term_idx) = [](int) { return std::string(); };
    void (*set_font_name)(int term_idx, std::string_view name) = [](int, std::string_view) {};

    bool (*term_get_visibility)(int term_idx) = [](int) { return true; };
    void (*term_toggle_visibility)(int term_idx) = [](int) {};

    /// A descriptor that becomes readable when window events arrive, so that a key can end the frame wait; or -1.
    int (*event_descriptor)() = [] { return -1; };
};

inline WindowHooks window_hooks;

/// Makes the map view MAP_HEIGHT or BIG_MAP_HEIGHT rows high, and fits the main window around it.
void set_map_height(int rows);
