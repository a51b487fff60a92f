// Warnings and the ways out of the program, routed through hooks that the front end fills.
#pragma once

#include "core/format.h"

#include <optional>
#include <string>
#include <string_view>

/// Why the program ends; none for a normal exit.
using QuitReason = std::optional<std::string_view>;

inline std::string argv0 = "???";
inline void (*plog_aux)(std::string_view text) = nullptr;
inline void (*quit_aux)(QuitReason reason) = nullptr;
inline void (*core_aux)(QuitReason reason) = nullptr;

void plog(std::string_view text);

/// Exits with 0 without a reason, with the number of a reason such as "+3", and otherwise with a failure.
[[noreturn]] void quit(QuitReason reason = std::nullopt);

/// Aborts, without the normal exit processing.
[[noreturn]] void core(QuitReason reason = std::nullopt);

/// From now on, any allocation that fails ends the program.
void quit_when_out_of_memory();

template <class... Arguments>
void plog_fmt(std::string_view fmt, const Arguments&... arguments) {
    plog(format(fmt, arguments...));
}

template <class... Arguments>
[[noreturn]] void quit_fmt(std::string_view fmt, const Arguments&... arguments) {
    quit(format(fmt, arguments...));
}

template <class... Arguments>
[[noreturn]] void core_fmt(std::string_view fmt, const Arguments&... arguments) {
    core(format(fmt, arguments...));
}
