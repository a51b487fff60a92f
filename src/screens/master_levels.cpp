/*
 * Asks for the details of the orders about levels, building and vaults, and sends them as records
 * of small numbers, with a text where one is needed. For a new dungeon the answers are gathered
 * into three flag bytes, which the asking functions fill in turn, and one record carries the lot.
 * The menus save no screen themselves, so their caller has to hold a saved one.
 */
#include "screens/master_levels.h"

#include "console/prompts.h"
#include "core/features.h"
#include "core/random.h"
#include "screens/key_menu.h"
#include "screens/master_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

enum { DF1_NO_MAP = 0x02, DF1_HIDDEN_LIBRARY = 0x04, DF1_NO_SIMPLE_STORES = 0x08 };

enum {
    DF2_RANDOM = 0x02,
    DF2_HELLISH = 0x04,
    DF2_NO_MAP = 0x08,
    DF2_IRONMAN = 0x10,
    DF2_TOWNS_AT_RECALL = 0x20,
    DF2_TOWNS_AT_RANDOM = 0x40,
    DF2_TOWNS_AT_INTERVALS = 0x80,
};

enum {
    DF3_IRON_STORES = 0x04,
    DF3_RANDOM_RECALL = 0x08,
    // The frequencies run from 0x10 over 0x20 and 0x40 to 0x80.
    DF3_RECALL_OFTEN = 0x10, // the next two bits are the frequencies between
    DF3_RECALL_RARELY = 0x80,
};

/// The lowest bits are always set, so that no flag byte ends the record.
struct DungeonFlags {
    int f1 = 1;
    int f2 = 1;
    int f3 = 1;
};

enum {
    FEAT_FLOOR = 1,
    FEAT_SIGN = 21,
    FEAT_SPECIAL_DOOR = 25,
    FEAT_GRANITE = 56,
    FEAT_PERMANENT = 60,
    FEAT_DIRT = 88,
    FEAT_GRASS = 89,
    FEAT_EVIL_TREE = 92,
    FEAT_TREE = 96,
    FEAT_RARE_TREE = 219,
};

// Capped at what one number of a record may hold.
int ask_base_level() { return c_get_quantity("Base level: ", MAX_RECORD_NUMBER); }

int ask_recall_flags() {
    const int spacing =
        get_check2("Random recall depth intervals (y) or fixed ones (n) ?", true) ? DF3_RANDOM_RECALL : 0;
    const int frequency = c_get_quantity("Frequency (random)? (1=often..4=rare): ", 4);
    // Frequency 1 gives 0x10 and 3 gives 0x40, or 0x48 with random spacing. A 4 gives 0x80, the
    // same as DF3_RECALL_RARELY, which 0 falls back to.
    return spacing | (frequency > 0 ? DF3_RECALL_OFTEN << (frequency - 1) : DF3_RECALL_RARELY);
}

int ask_town_flag(bool recallable) {
    // Asked only if the dungeon can be recalled from. A no leads on to the other question, so the
    // result is one of the three town flags in any case.
    if (recallable && get_check2("Generate towns when premature recall is allowed?", false)) return DF2_TOWNS_AT_RECALL;
    return get_check2("Generate towns randomly (y) or in fixed intervals (n) ?", true) ? DF2_TOWNS_AT_RANDOM
                                                                                       : DF2_TOWNS_AT_INTERVALS;
}

void ask_ironman_rules(DungeonFlags& flags) {
    // A no skips the questions about recall and towns as well, and their bits stay clear.
    if (!get_check2("Ironman?", true)) return;
    flags.f2 |= DF2_IRONMAN;

    const bool recallable = get_check2("Recallable from, before reaching its end?", false);
    if (recallable) flags.f3 |= ask_recall_flags();
    if (get_check2("Generate towns inbetween?", false)) flags.f2 |= ask_town_flag(recallable);
}

void ask_stores(DungeonFlags& flags) {
    // The two store questions exclude each other: refusing simple stores skips the one about iron
    // stores. Choosing iron stores also skips the hidden library, while any other path still asks
    // about it.
    if (get_check2("Disallow generation of simple stores (misc iron + low level)?", false)) {
        flags.f1 |= DF1_NO_SIMPLE_STORES;
    } else if (get_check2("Generate misc iron stores (RPG rules style)?", false)) {
        flags.f3 |= DF3_IRON_STORES;
        return;
    }
    if (get_check2("Generate at least the hidden library?", false)) flags.f1 |= DF1_HIDDEN_LIBRARY;
}

DungeonFlags ask_dungeon_flags() {
    // Each byte starts at 1, so a yes to the first question alone gives 1, 3 and 1.
    DungeonFlags flags;
    if (get_check2("Random dungeon (default)?", true)) flags.f2 |= DF2_RANDOM;
    if (get_check2("Hellish?", false)) flags.f2 |= DF2_HELLISH;
    if (get_check2("Not mappable?", false)) {
        // The rule has a bit in each of two bytes, and both have to be set together.
        flags.f1 |= DF1_NO_MAP;
        flags.f2 |= DF2_NO_MAP;
    }
    ask_ironman_rules(flags);
    ask_stores(flags);
    return flags;
}

void add_dungeon() {
    const int base = ask_base_level();
    const int depth = c_get_quantity("Max depth (1-127): ", MAX_RECORD_NUMBER);
    const char shape = get_check2("Is it a tower?", false) ? 't' : 'd';
    const DungeonFlags flags = ask_dungeon_flags();
    // A server without themes still gets the eighth number, as 0, so the record has the same
    // length either way.
    const int theme =
        server_has(feature::dungeon_themes) ? c_get_quantity("Theme (0 = default vanilla): ", NO_MAXIMUM) : 0;
    // The order of the numbers is the record's layout. They are asked for in statements of their
    // own beforehand, so the prompts do not depend on it.
    send_record(MASTER_CMD_LEVEL, {'D', base, depth, shape, flags.f1, flags.f2, flags.f3, theme});
}

void generate_town() { send_record(MASTER_CMD_LEVEL, {'T', ask_base_level()}); }

// Starts a building mode: the feature comes first, then 'T'. stop_building sends 'F' in the same
// place, with the floor as its feature.
void build(int feature, std::string_view text = "") { send_record(MASTER_CMD_BUILD, {feature, 'T'}, text); }
void stop_building() { send_record(MASTER_CMD_BUILD, {FEAT_FLOOR, 'F'}); }
// Rolls once when the entry is chosen, not once for each tree; choosing it again rolls anew. Rolls
// below 80 give the common tree.
void build_trees() { build(Rand_div(100) < 80 ? FEAT_TREE : FEAT_RARE_TREE); }
// The key's number may be as high as 65535 and travels as decimal text, not among the record's
// numbers.
void build_special_doors() { build(FEAT_SPECIAL_DOOR, std::to_string(c_get_quantity("Enter key pval:", UINT16_MAX))); }

void build_signposts() {
    if (const auto text = get_string("Sign:", 77)) build(FEAT_SIGN, *text);
}

void build_any_feature() {
    // A value of 0 sends nothing, so the mode in force stays as it is.
    if (const int feature = c_get_quantity("Enter feature value:", UINT8_MAX)) build(feature);
}

/// The number is shifted to fit a signed byte, which leaves no way to ask for vault 127.
void vault_by_number() {
    // Vault 100 travels as -27 and vault 130 as 3.
    if (const int byte = c_get_quantity("Vault number? ", UINT8_MAX) - INT8_MAX) {
        send_record(MASTER_CMD_GENERATE, {'v', '#', byte});
    }
}

void vault_by_name() {
    // Turns a cancelled prompt into an empty name, so that both cases end without a record.
    const std::string name = get_string("Enter vault name: ", 77).value_or("");
    if (!name.empty()) send_record(MASTER_CMD_GENERATE, {'v', 'n'}, name);
}

// Leaving this menu goes back to the generation menu, whose own loop is still running.
void cmd_master_aux_generate_vault() {
    run_menu({.title = "Generate Vault",
              .prompt_row = 8,
              .entries = {{"1", "By number", vault_by_number}, {"2", "By name", vault_by_name}}});
}

} // namespace

void cmd_master_aux_level() {
    run_menu({.title = "Level commands",
              .prompt_row = 9,
              .entries = {
                  {"1", "Static your current level", [] { send_record(MASTER_CMD_LEVEL, {'s'}); }},
                  {"2", "Unstatic your current level", [] { send_record(MASTER_CMD_LEVEL, {'u'}); }},
                  {"3", "Add dungeon", add_dungeon},
                  {"4", "Remove dungeon", [] { send_record(MASTER_CMD_LEVEL, {'R'}); }},
                  {"5", "Town generation", generate_town},
              }});
}

// The ten features take rows 4 to 13, and the entry set apart lands on row 15, clear of the prompt
// on row 18.
void cmd_master_aux_build() {
    run_menu({.title = "Building commands",
              .prompt_row = 18,
              .entries = {
                  {"1", "Granite Mode", [] { build(FEAT_GRANITE); }},
                  {"2", "Permanent Mode", [] { build(FEAT_PERMANENT); }},
                  {"3", "Tree Mode", build_trees},
                  {"4", "Evil Tree Mode", [] { build(FEAT_EVIL_TREE); }},
                  {"5", "Grass Mode", [] { build(FEAT_GRASS); }},
                  {"6", "Dirt Mode", [] { build(FEAT_DIRT); }},
                  {"7", "Floor Mode", [] { build(FEAT_FLOOR); }},
                  {"8", "Special Door Mode", build_special_doors},
                  {"9", "Signpost", build_signposts},
                  {"0", "Any feature", build_any_feature},
                  {.keys = "a", .label = "Build Mode Off", .action = stop_building, .set_apart = true},
              }});
}

void cmd_master_aux_generate() {
    run_menu(
        {.title = "Generation commands", .prompt_row = 7, .entries = {{"1", "Vault", cmd_master_aux_generate_vault}}});
}
