/*
 * Moves settings between the INI file and the globals and window records that the program runs on.
 * Loading goes through the audio keys, one section for each window, the online keys and two hints,
 * and each lookup carries the fallback for a missing key. Saving opens the file anew, sets the
 * sound, mixer and window keys in it and writes it back; the online keys are read but not set
 * here. Both need ini_file to be set, and loading has to come before the terminals are created,
 * which take their font and size from the records.
 */
#include "desktop/preferences.h"

#include "audio/mixer_settings.h"
#include "core/log.h"
#include "core/site.h"
#include "core/text.h"
#include "desktop/font.h"
#include "desktop/keyboard.h"
#include "desktop/palette.h"
#include "desktop/program_folder.h"
#include "desktop/resizing.h"
#include "desktop/term_data.h"
#include "model/account.h"
#include "model/launch.h"
#include "model/map.h"
#include "model/options.h"
#include "model/server.h"
#include "model/windows.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/ticks.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr auto BASE = "Base";
constexpr auto ONLINE = "Online";
// The index is the terminal's number, so the order of these names decides which section belongs to
// which record in `data`.
constexpr const char* WINDOW_SECTIONS[TERM_COUNT]{"Main window",   "Mirror window", "Recall window", "Choice window",
                                                  "Term-4 window", "Term-5 window", "Term-6 window", "Term-7 window"};

constexpr size_t LONGEST_TITLE = 39;
constexpr size_t LONGEST_META_ADDRESS = 78;
constexpr size_t LONGEST_NICK = 69;
constexpr size_t LONGEST_PASSWORD = 18;

// Holds references, so that one table serves both loading and saving: writing through `on` or
// `volume` changes the global itself, although the table is constant.
struct MixerKeys {
    const char* switch_key;
    bool& on;
    const char* volume_key;
    int& volume;
};

constexpr MixerKeys MIXER_KEYS[]{
    {"AudioMaster", cfg_audio_master, "AudioVolumeMaster", cfg_audio_master_volume},
    {"AudioMusic", cfg_audio_music, "AudioVolumeMusic", cfg_audio_music_volume},
    {"AudioSound", cfg_audio_sound, "AudioVolumeSound", cfg_audio_sound_volume},
    {"AudioWeather", cfg_audio_weather, "AudioVolumeWeather", cfg_audio_weather_volume},
};

// What the file said: -q and a failing sound card silence this run only.
bool use_sound_org = true;

// A failure is only logged; the caller goes on, and the settings in memory are untouched.
void write_back(const IniFile& ini) {
    if (!ini.save()) plog_fmt("error: can't open %s for writing", ini_file);
}

void load_audio(const IniFile& ini) {
    use_sound = use_sound_org = ini.flag(BASE, "Sound", true);
    // Quiet mode is only raised here and not lowered, so one that was set earlier outlasts a file
    // that has sound on.
    if (!use_sound) quiet_mode = true;
    // The key and the variable have opposite senses: a missing CacheAudio counts as true and
    // leaves no_cache_audio false.
    no_cache_audio = !ini.flag(BASE, "CacheAudio", true);
    cfg_audio_rate = ini.number(BASE, "SampleRate", cfg_audio_rate);
    cfg_max_channels = ini.number(BASE, "MaxChannels", cfg_max_channels);
    cfg_audio_buffer = ini.number(BASE, "AudioBuffer", cfg_audio_buffer);
    for (const MixerKeys& keys : MIXER_KEYS) {
        keys.on = ini.flag(BASE, keys.switch_key, true);
        // A volume below 0 in the file becomes 0, and one above FULL_VOLUME becomes FULL_VOLUME.
        keys.volume = std::clamp(ini.number(BASE, keys.volume_key, FULL_VOLUME), 0, FULL_VOLUME);
    }
}

void load_prefs_aux(const IniFile& ini, term_data& td, const char* section) {
    // Only the name is kept here; create_terminal loads the font later and falls back on
    // DEFAULT_FONT if that fails.
    td.font_want = extract_file_name(ini.text(section, "Font", DEFAULT_FONT));
    td.rows = ini.number(section, "Rows", td.rows);
    td.position = {ini.number(section, "PositionX", 0), ini.number(section, "PositionY", 0)};
    if (td.is_main()) {
        // The main window knows two heights: up to NORMAL_ROWS gives NORMAL_ROWS, and even one row
        // more gives MAX_ROWS. Less the margin, screen_hgt is thus either MAP_HEIGHT or
        // BIG_MAP_HEIGHT.
        td.rows = snapped_rows(td.rows);
        screen_hgt = td.rows - MAP_MARGIN_ROWS;
    } else {
        // The main window has neither key: init_windows shows it in any case, and its width is not
        // configurable here.
        td.visible = ini.flag(section, "Visible", td.visible);
        td.cols = ini.number(section, "Columns", td.cols);
    }

    // The title goes to the terminal that WindowNumber names, which need not be the section's own:
    // a 3 under "Mirror window" titles terminal 3. The fallback 0 titles none, and the main
    // window's name cannot be set this way.
    if (const int titled = ini.number(section, "WindowNumber", 0); titled >= 1 && titled < TERM_COUNT) {
        cav_term_name[titled] = cut(ini.text(section, "WindowTitle", cav_term_name[titled]), LONGEST_TITLE);
    }
}

void load_online(const IniFile& ini) {
    meta_address = cut(ini.text(ONLINE, "meta", ""), LONGEST_META_ADDRESS);
    nick = cut(ini.text(ONLINE, "nick", "PLAYER"), LONGEST_NICK);
    pass = cut(ini.text(ONLINE, "pass", ""), LONGEST_PASSWORD);
    cfg_game_port = ini.number(ONLINE, "port", DEFAULT_GAME_PORT);
    set_client_fps(ini.number(ONLINE, "fps", cfg_client_fps()));
    // Only the low eight bits are kept, so 300 would become 44.
    cfg_scramble = static_cast<uint8_t>(ini.number(ONLINE, "scramble", DEFAULT_SCRAMBLE));
    real_name = "PLAYER";
}

/// A hint is struck out at once, so that it shows on one run only, however that run ends.
void take_hints(IniFile& ini) {
    // A missing key counts as due, so a new file shows both hints. Setting the key changes only
    // `ini`, until write_back puts it on disk.
    const auto take = [&](const char* key) {
        const bool due = ini.flag(BASE, key, true);
        ini.set(BASE, key, 0);
        return due;
    };
    sound_hint = take("HintSound");
    bigmap_hint = take("HintBigmap");
    // With neither hint due the file already says so, and it is not rewritten.
    if (sound_hint || bigmap_hint) write_back(ini);
}

/// A server without the big map shrinks the window, but not the player's wish for it.
int main_rows_to_save() { return c_cfg.big_map ? MAX_ROWS : snapped_rows(main_window().t.hgt); }

void save_prefs_aux(IniFile& ini, const term_data& td, const char* section) {
    if (!td.is_main()) ini.set(section, "Visible", td.visible);
    // Names the font in use, not font_want, so a fallback or a change made during play is what the
    // next start finds.
    if (td.font) ini.set(section, "Font", td.font->file);
    if (!td.is_main()) ini.set(section, "Columns", td.cols);
    ini.set(section, "Rows", td.is_main() ? main_rows_to_save() : td.rows);

    // A minimised window has no place of its own; the hidden sub-windows keep where they were.
    if (td.is_main() && main_window_minimised) return;
    ini.set(section, "PositionX", td.position.x);
    ini.set(section, "PositionY", td.position.y);
}

} // namespace

void load_prefs() {
    IniFile ini(ini_file);
    disable_numlock = ini.flag(BASE, "DisableNumlock", true);
    if (ini.flag(BASE, "LighterDarkBlue", true)) enable_readability_blue_win();
    load_audio(ini);
    for (int i = 0; i < TERM_COUNT; i++) load_prefs_aux(ini, data[i], WINDOW_SECTIONS[i]);
    load_online(ini);
    take_hints(ini);
}

// Call note_position for the windows first, and do it while they are still open: the positions
// saved are those in the records.
void save_prefs() {
    // Read afresh, since the player may have edited the file while playing.
    IniFile ini(ini_file);
    ini.set(BASE, "Sound", use_sound_org);
    for (const MixerKeys& keys : MIXER_KEYS) ini.set(BASE, keys.switch_key, keys.on);
    for (const MixerKeys& keys : MIXER_KEYS) ini.set(BASE, keys.volume_key, keys.volume);
    for (int i = 0; i < TERM_COUNT; i++) save_prefs_aux(ini, data[i], WINDOW_SECTIONS[i]);
    write_back(ini);
}
