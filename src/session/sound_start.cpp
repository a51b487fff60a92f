/*
 * Starts sound in three steps: the first module that works, the mixing settings, then the indices
 * of the client's own sounds, which the scripts supply. With use_sound off, nothing but the hint
 * can happen.
 */
#include "session/sound_start.h"

#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "core/format.h"
#include "core/log.h"
#include "core/site.h"
#include "model/launch.h"
#include "script/host.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

struct SoundModule {
    std::string_view name;
    std::string_view help;
    int (*start)(AudioEventNames names);
};

// In order of preference. An entry with a null start is passed over.
constexpr SoundModule sound_modules[]{
    {"sdl", "SDL_mixer sound module", init_sound_sdl},
    {"dummy", "Dummy module", nullptr},
};

// Each name is fetched by running a line of script: event 5 becomes "return get_sound_name(5)".
constexpr AudioEventNames NAMES_FROM_SCRIPTS{
    .sound_name = [](int event) { return string_exec_lua(format("return get_sound_name(%d)", event)); },
    .music_name = [](int event) { return string_exec_lua(format("return get_music_name(%d)", event)); },
};

constexpr std::pair<int*, std::string_view> OWN_SOUNDS[]{
    {&page_sound_idx, "page"},        {&warning_sound_idx, "warning"},        {&rain1_sound_idx, "rain_soft"},
    {&rain2_sound_idx, "rain_storm"}, {&snow1_sound_idx, "snow_soft"},        {&snow2_sound_idx, "snow_storm"},
    {&browse_sound_idx, "browse"},    {&browsebook_sound_idx, "browse_book"},
};

void show_sound_hint() {
    const std::string rule(43, '*');
    plog_fmt("%s\nQuellor supports music and sound effects!\nTo enable those, you need to install a sound pack,\n"
             "see %s\n%s",
             rule, SOUND_PACK_ADDRESS, rule);
}

} // namespace

void init_sound() {
    if (sound_hint) show_sound_hint();
    if (!use_sound) return;

    // A start that gives 0 has succeeded and ends the search. If none does, the steps below run
    // all the same.
    for (const SoundModule& module : sound_modules) {
        if (module.start && module.start(NAMES_FROM_SCRIPTS) == 0) break;
    }
    set_mixing();

    for (auto [index, name] : OWN_SOUNDS) *index = exec_lua(format("return get_sound_index(\"%s\")", name));
}
