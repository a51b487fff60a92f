// What whoever ships the client chooses: the default servers and the addresses that players are pointed to.
#pragma once

#include <string_view>

constexpr std::string_view DEFAULT_META_SERVER = "127.0.0.1";
constexpr int META_SERVER_PORT = 8801;
constexpr std::string_view DEFAULT_GAME_SERVER = "127.0.0.1";
constexpr int DEFAULT_GAME_PORT = 18348;

/// Must equal the server's; the INI key [Online] "scramble" overrides it.
constexpr int DEFAULT_SCRAMBLE = 42;

constexpr std::string_view DOWNLOAD_ADDRESS = "README.md";
constexpr std::string_view GUIDE_ADDRESS = "README.md";
constexpr std::string_view SOUND_PACK_ADDRESS = "README.md";
constexpr std::string_view COMMUNITY_ADDRESS = "README.md";
constexpr std::string_view UNPACKER_ADDRESS = "www.7-zip.org";
