// The connection to the desktop, and its message boxes.
#pragma once

#include <string_view>

struct SDL_Window;

/// False when there is no desktop to show windows on.
bool open_display();
void close_display();

// These write to standard error too, and return when the player has closed the box.
void show_warning(std::string_view text, SDL_Window* owner = nullptr);
void show_error(const char* caption, std::string_view text, SDL_Window* owner = nullptr);
