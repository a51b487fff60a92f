// The little that SDL has no call for. Other window systems go without it.
#pragma once

struct SDL_Window;

/// The descriptor on which the window's events arrive, or -1.
int connection_of(SDL_Window* window);

void ring_bell(SDL_Window* window);

/// Unlike SDL_RaiseWindow, leaves the keyboard where it is.
void place_behind(SDL_Window* window, SDL_Window* front);

/// Shows a hidden window, and asks that it does not take the keyboard.
void show_without_focus(SDL_Window* window);
