/*
 * Fills the tables that turn a key into a command and a direction. keymap_init() takes each entry
 * from own_keys if the player has set one, and otherwise from the key set that rogue_like_commands
 * selects. keymap_set() writes own_keys and the live tables, so a key works at once and survives a
 * later keymap_init().
 */
#include "console/keymap.h"

#include "core/text.h"
#include "model/options.h"
#include "term/keys.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace {

constexpr int WALK = ';';
constexpr int RUN = '.';
constexpr int TUNNEL = '+';
constexpr KeyBinding STAY{',', 5};

struct Remap {
    int key;
    KeyBinding binding;
};

constexpr Remap ORIGINAL_KEYS[]{{ctrl('J'), {'\r'}}, {ctrl('K'), {'Q'}}, {',', STAY}, {'5', STAY}, {'T', {TUNNEL}}};

constexpr Remap ROGUELIKE_KEYS[]{
    {ctrl('A'), {'x'}},
    {ctrl('C'), {'K'}},
    {ctrl('D'), {'k'}},
    {ctrl('E'), {'h'}},
    {ctrl('F'), {ctrl('U')}},
    {ctrl('G'), {'H'}},
    {ctrl('Q'), {ctrl('C')}},
    {ctrl('V'), {ctrl('N')}},
    {ctrl('W'), {'W'}},
    {'#', {'S'}},
    {',', {RUN}},
    {'.', STAY},
    {'5', STAY},
    {'O', {'P'}},
    {'P', {'b'}},
    {'S', {'j'}},
    {'T', {'t'}},
    {'W', {'L'}},
    {'Z', {'u'}},
    {'a', {'z'}},
    {'f', {'B'}},
    {'t', {'f'}},
    {'x', {'l'}},
    {'z', {'a'}},
};

/// Set by the player's pref files.
std::array<std::optional<KeyBinding>, KEYMAP_KEYS> own_keys;

/// The rogue-like letter of each direction.
constexpr std::string_view DIRECTION_LETTERS = " bjnh lyku";

// The result is not looked up again: the rogue-like 'x' gives the command 'l', not the walk that
// the key 'l' stands for. The table comes before the digits, so '5' stays in place while '4' walks
// in direction 4.
KeyBinding look_up(std::span<const Remap> remaps, int key) {
    if (const auto remap = std::ranges::find(remaps, key, &Remap::key); remap != remaps.end()) return remap->binding;
    if (key >= '1' && key <= '9') return {WALK, key - '0'};
    return {key};
}

} // namespace

KeyBinding original_commands(int key) { return look_up(ORIGINAL_KEYS, key); }

KeyBinding roguelike_commands(int key) {
    for (int dir = 0; dir < std::ssize(DIRECTION_LETTERS); dir++) {
        const char letter = DIRECTION_LETTERS[dir];
        // The index is the direction: 'h' at 4 walks, 'H' runs and Ctrl-H tunnels that way. The
        // blanks at 0 and 5 must be skipped, or the space key would walk.
        if (!is_letter(letter)) continue;
        if (key == letter) return {WALK, dir};
        if (key == to_upper(letter)) return {RUN, dir};
        if (key == ctrl(letter)) return {TUNNEL, dir};
    }
    return look_up(ROGUELIKE_KEYS, key);
}

void keymap_init() {
    for (int key = 0; key < std::ssize(keymap_cmds); key++) {
        const KeyBinding binding =
            own_keys[key].value_or(c_cfg.rogue_like_commands ? roguelike_commands(key) : original_commands(key));
        keymap_cmds[key] = binding.command;
        keymap_dirs[key] = binding.dir;
    }
}

void keymap_set(int key, KeyBinding binding) {
    // Folds the key into the range of the tables before it is used as an index: 0xE1 sets the
    // entry of 'a'.
    key &= KEYMAP_MASK;
    own_keys[key] = binding;
    keymap_cmds[key] = binding.command;
    keymap_dirs[key] = binding.dir;
}
