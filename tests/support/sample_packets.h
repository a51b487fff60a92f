// A well-formed sample of every packet that a server of version 4.5.8 sends during play, in groups that belong
// together.
#pragma once

#include <string>
#include <vector>

using Packets = std::vector<std::string>;

/// A character with something of every kind in the pack, and a skill for every kind of action.
Packets character_packets();

/// The map, the status line, messages, weather, sounds and the other players.
Packets world_packets();

/// A script is sent to replace the library's.
Packets download_packets(std::string_view name, std::string_view content);

/// Opens a store and fills it.
Packets store_packets();

/// Opens a listing and fills it.
Packets listing_packets();

/// Each of these asks for keys: the first six at once, and the other three when the player is free.
Packets question_packets();

/// All of the above and the rest, but PKT_QUIT. It leaves the questions open.
Packets every_packet();

std::string joined(const Packets& packets);
