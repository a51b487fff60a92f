// Reads sound.cfg and music.cfg, which say what files each event plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AudioConfigKind {
    std::string_view name; // of its folder in xtra, and of its configuration file
    int events;
    size_t files_per_event;
    bool quoted_names;
};

constexpr AudioConfigKind SOUND_CONFIG{"sound", 400, 8, false};
constexpr AudioConfigKind MUSIC_CONFIG{"music", 100, 3, true};

struct EventFiles {
    std::vector<std::string> paths;
    bool disabled = false;
};

struct AudioConfig {
    std::vector<EventFiles> events;
    int lines_with_files = 0;
};

/// Makes a missing file from its default first. None, after a warning, when there is no file to read.
std::optional<AudioConfig> read_audio_config(const AudioConfigKind& kind, std::string (*event_name)(int event));
