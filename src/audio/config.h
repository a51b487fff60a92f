// Reads sound.cfg and music.cfg, which say what files each event plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folders of the sound and music files in the library's extra folder, while the engine runs.
inline std::string CAVRUND_DIR_XTRA_SOUND;
inline std::string CAVRUND_DIR_XTRA_MUSIC;

struct AudioConfigKind {
    std::string_view name; // of its folder in xtra, and of its configuration file
    std::string* folder;
    int events;
    size_t files_per_event;
    bool quoted_names;
};

constexpr AudioConfigKind SOUND_CONFIG{"sound", &CAVRUND_DIR_XTRA_SOUND, 400, 8, false};
constexpr AudioConfigKind MUSIC_CONFIG{"music", &CAVRUND_DIR_XTRA_MUSIC, 100, 3, true};

struct EventFiles {
    std::vector<std::string> paths;
    bool disabled = false;
};

struct AudioConfig {
    std::vector<EventFiles> events;
    int lines_with_files = 0;
};

/// Builds the kind's folder, and makes a missing file from its default first. None, after a warning, when there is
/// no file to read.
std::optional<AudioConfig> read_audio_config(const AudioConfigKind& kind, std::string (*event_name)(int event));
