// Where the program's data lives.
#pragma once

#include <string>
#include <string_view>

inline std::string CAVRUND_DIR; // ends in a separator; the others do not
inline std::string CAVRUND_DIR_SCPT;
inline std::string CAVRUND_DIR_TEXT;
inline std::string CAVRUND_DIR_USER;
inline std::string CAVRUND_DIR_XTRA;
inline std::string CAVRUND_DIR_GAME;

/// The tag in the names of the pref files that belong to this front end's key codes.
inline std::string CAVRUND_SYS = "win";

/// Rebuilds the six directories from their root, with or without its final separator.
void init_file_paths(std::string_view root);

/// The same for a root that the player has named; quits when there is no such directory.
void open_library(std::string root);

/// The path of one of the player's files.
std::string user_file(std::string_view name);
