/*
 * Offers the actions a macro can perform and turns the chosen one into an ActionPart: a piece of
 * macro text plus a kind such as plain, aimed or custom. ask_choice() shows the menu and returns
 * an entry of CHOICES without running it. Calling that entry asks whatever the action still needs
 * and builds the text, or gives nothing if the player backs out. Simple actions share Typed, which
 * puts one answer into a pattern; those with several questions, or with a list to pick from, have
 * functions of their own.
 */
#include "settings/wizard_choices.h"

#include "console/print.h"
#include "core/format.h"
#include "core/text.h"
#include "model/character.h"
#include "model/options.h"
#include "model/skills.h"
#include "platform/files.h"
#include "settings/wizard_prompts.h"
#include "settings/wizard_runes.h"
#include "term/term.h"

#include <array>
#include <string>
#include <string_view>

namespace {

using Details = std::optional<ActionPart>;
using enum ActionPart::Kind;

/// In a menu or an item prompt: the entry that the player names, as a pattern for format.
constexpr char NAMED[] = R"(@%s\r)";

// Long labels begin further left than short ones.
constexpr Position LONG_LABEL{5, 16};
constexpr Position SHORT_LABEL{15, 16};

// This is display text only. The keys that are accepted come from CHOICES, so a change to one list
// has to be made in the other as well.
const Lines MENU{
    "a/b) Drink a potion/read a scroll",
    "c/C) Fire ranged weapon/throw an item",
    "d/D) Cast school/mimic spell without a target (or target manually)",
    "e/E) Cast school/mimic spell with target",
    "f)   Cast a mimic spell by number (with and without target)",
    "g/G) Polymorph into monster/set preferred immunity (mimicry users)",
    "h)   Draw runes to cast a runespell",
    "i/I) Use a fighting technique/switch combat stance (most melee classes)",
    "j)   Use a shooting technique (archers and rangers)",
    "k)   Set up a monster trap",
    "l)   Use a magic device or activate an item",
    "m/M) Use a basic ability ('m') without/with target",
    "n)   Enter a custom action (same as pressing 'a' in macro screen)",
    "o)   Load a macro file",
};

// The colour code makes the sample stand out as the part to type.
std::string for_example(std::string_view answer) { return format("For example, enter:     \377G%s", answer); }

const Question POTION{5,
                      {"Please enter a distinctive part of the potion's name or inscription.",
                       for_example("Critical Wounds"), "if you want to quaff a 'Potion of Cure Critical Wounds'."},
                      "Enter partial potion name or inscription:",
                      LONG_LABEL};

const Question SCROLL{5,
                      {"Please enter a distinctive part of the scroll's name or inscription.",
                       for_example("Phase Door"), "if you want to read a 'Scroll of Phase Door'."},
                      "Enter partial scroll name or inscription:",
                      LONG_LABEL};

const Question THROWN_ITEM{5,
                           {"Please enter a distinctive part of the item's name or inscription.", for_example("{bad}"),
                            "if you want to throw any item that is inscribed '{bad}'.",
                            "(That can for example give otherwise useless potions some use..)"},
                           "Enter partial item name or inscription:",
                           LONG_LABEL};

const Question CUSTOM_ACTION{5,
                             {"Please enter the custom macro action string.",
                              "(You have to specify everything manually here, and won't get",
                              "prompted about a targetting method or anything else either.)"},
                             "Enter a new action:",
                             LONG_LABEL,
                             {5, 17}};

/// `what` is a spell or a technique.
Question learned(std::string_view what, std::string_view example) {
    return {10,
            {format("Please enter the exact %s name.", what), for_example(example),
             format("You must have learned a %s before you can use it!", what)},
            format("Enter exact %s name:", what),
            SHORT_LABEL};
}

Question ability(std::string_view example) {
    return {
        10, {"Please enter the exact ability name.", for_example(example)}, "Enter exact ability name:", SHORT_LABEL};
}

/// A choice that needs one typed line, which takes the place of %s in its action pattern.
struct Typed {
    Question question;
    // Must contain one %s. The patterns are raw strings, so \r remains a backslash and an r, the
    // written form used in macro text, and is not turned into a carriage return here.
    std::string pattern;
    ActionPart::Kind kind = plain;

    // Being callable without arguments lets a Typed stand in CHOICES next to ordinary functions.
    Details operator()() const {
        const auto answer = ask_text(question);
        // Backing out gives no part at all, which is not the same as an empty answer.
        if (!answer) return std::nullopt;
        // With SCROLL and the answer "Phase Door" the text becomes r@Phase Door\r.
        return ActionPart{format(pattern, *answer), kind};
    }
};

// Asks nothing. The keyset is looked up when the choice is made, so the macro gets the fire key
// that is in use at that moment.
Details fire() { return ActionPart{c_cfg.rogue_like_commands ? "t" : "f", aimed}; }

Details macro_file() {
    const Question name{5,
                        {"Please enter the macro file name.",
                         "If you are on Linux or OSX it is case-sensitive! On Windows it is not.",
                         for_example(safe_file_name(cname) + ".prf")},
                        "Exact file name:",
                        LONG_LABEL,
                        {23, 16}};
    // The pattern goes through format(), so %% comes out as a single %. The name Mage.prf gives
    // %lMage.prf\r\e.
    return Typed{name, R"(%%l%s\r\e)"}();
}

Details mimic_spell_by_number() {
    constexpr int LAST_NUMBER = 23;
    const Question question{10,
                            {"Please enter a spell number, starting from 1, which is",
                             "the first spell after the 3 basic powers and immunity",
                             "preference setting, which always occupy spell slots a)-d).",
                             "So \377G1\377g = spell e), \377G2\377g = f), \377G3\377g = g), \377G4\377g = h) etc.",
                             "You must have learned a spell before you can use it!"},
                            "Enter spell index number:",
                            SHORT_LABEL};

    // A number out of range brings the same question again; only backing out ends the loop without
    // a part.
    while (const auto answer = ask_text(question)) {
        const int number = leading_number(*answer);
        if (number >= 1 && number <= LAST_NUMBER) {
            // Slots a to d are taken by the basic powers, so spell 1 is 'd' + 1 = 'e' and spell 3
            // is 'g'.
            return ActionPart{"*t" + skill_menu(MKEY_MIMIC_POWER) + format("%c-", 'd' + number)};
        }
    }
    return std::nullopt;
}

Details polymorph() {
    const auto monster =
        ask_text({10,
                  {"Please enter the exact monster name OR its code. (You can find",
                   "codes you have already learned by pressing  \377s~ 2  \377gin the game",
                   "or by pressing  \377s:  \377gto chat and then typing the command:  \377s/mon",
                   "The first number on the left, in parentheses, is what you need.)",
                   "For example, enter  \377GFruit bat\377g  or just  \377G37  \377gto transform into one.",
                   "To return to your normal form, use  \377GPlayer\377g  or its code  \377G0\377g  ."},
                  "Enter exact monster name/code or leave blank:",
                  {1, 17},
                  {47, 17}});
    if (!monster) return std::nullopt;
    // A blank answer leaves out the name and its \r as well, so the text stops right after the
    // "c". Sending \r alone would answer the game's prompt with nothing.
    return ActionPart{skill_menu(MKEY_MIMIC_POWER) + "c" + (monster->empty() ? "" : *monster + R"(\r)")};
}

Details immunity() {
    // Runs parallel to NAMES: the place of a key here is the index of its word there, so both must
    // keep the same order and length. 'c' is at 2, which gives d@Acid\r.
    constexpr std::string_view KEYS = "abcdef*?";
    constexpr std::array NAMES{"Lightning", "Frost", "Acid", "Fire", "Poison", "Water", "None", "Check"};
    show_question(
        {5,
         {"Please choose an immunity preference:",
          "\377Ga\377g) Lightning  \377Gb\377g) Frost  \377Gc\377g) Acid  \377Gd\377g) Fire  \377Ge\377g) Poison  \377Gf\377g) Water",
          "\377G*\377g) None (pick one randomly on polymorphing)",
          "\377G?\377g) Just check (displays your current immunity preference)"},
         "Pick one (a-f,*,?):",
         SHORT_LABEL});

    const auto key = pick(KEYS);
    if (!key) return std::nullopt;
    return ActionPart{skill_menu(MKEY_MIMIC_POWER) + format(R"(d@%s\r)", NAMES[KEYS.find(*key)])};
}

Details stance() {
    draw_lines({10, WIZARD_TEXT_ROW}, TERM_GREEN,
               {"Please pick a stance:", "  \377Ga\377g) Balanced stance (standard)", "  \377Gb\377g) Defensive stance",
                "  \377Gc\377g) Offensive stance"});

    const auto key = pick("abc");
    if (!key) return std::nullopt;
    // The letters offered here are used as they are: picking b puts a b after the skill menu's
    // keys.
    return ActionPart{skill_menu(MKEY_COMBAT_STANCE) + *key};
}

Details trap() {
    const auto kit = ask_text({5,
                               {"Please enter a distinctive part of the trap kit name or inscription.",
                                for_example("Catapult"), "if you want to use a 'Catapult Trap Kit'."},
                               "Enter partial trap kit name or inscription:",
                               LONG_LABEL,
                               {50, 16}});
    // Backing out of either question drops the whole action, so no macro is made that stops
    // halfway.
    if (!kit) return std::nullopt;

    const auto load = ask_text(
        {5,
         {"Please enter a distinctive part of the item name or inscription you", "want to load the trap kit with.",
          for_example("Pebbl     \377gif you want"), "to load a catapult trap kit with 'Rounded Pebbles'.",
          "If you want to choose ammo manually, just press the \377GRETURN\377g key."},
         "Enter partial ammo/load name or inscription:",
         {5, 17},
         {50, 17}});
    if (!load) return std::nullopt;
    // "Catapult" and "Pebbl" add @Catapult\r@Pebbl\r. An empty load adds nothing for the second
    // item, which leaves that choice to the player each time the macro runs.
    return ActionPart{skill_menu(MKEY_TRAP_KIT) + format(NAMED, *kit) + (load->empty() ? "" : format(NAMED, *load))};
}

// A kind of device, with its key in the normal and in the roguelike keyset. The example is what
// the player might type, and the full form is what it would match.
struct Device {
    std::string_view description;
    char command;
    char roguelike_command;
    ActionPart::Kind kind;
    std::string_view example;
    std::string_view example_in_full;
};

// The position decides the letter in the menu. Rods and activatable items appear twice because the
// key is the same with or without a target, and only the kind tells the two apart.
constexpr Device DEVICES[]{
    {"a wand", 'a', 'z', aimed, "Magic Mis", "a 'Wand of Magic Missiles'"},
    {"a staff", 'u', 'Z', plain, "Telep", "a 'Staff of Teleportation'"},
    {"a rod that doesn't require a target", 'z', 'a', plain, "Trap Loc", "a 'Rod of Trap Location'"},
    {"a rod that requires a target", 'z', 'a', aimed, "Lightn", "a 'Rod of Lightning Bolts'"},
    {"an activatable item that doesn't require a target", 'A', 'A', plain, "Frostweav", "a 'Cloak of Frostweaving'"},
    {"an activatable item that requires a target", 'A', 'A', aimed, "Serpen", "an 'Amulet of the Serpents'"},
};

const Device* pick_device() {
    c_put_str(TERM_GREEN, "Please choose the type of magic device you want to use:", WIZARD_TEXT_ROW, 10);
    for (int i = 0; i < std::ssize(DEVICES); i++) {
        c_put_str(TERM_L_GREEN, format("%c) %s", 'a' + i, DEVICES[i].description), 12 + i, 15);
    }

    // Counts in the same order as the lines above, so the index leads straight to the device.
    const auto index = pick_index(std::size(DEVICES));
    // The table lasts as long as the program, so the pointer stays valid for the caller.
    return index ? &DEVICES[*index] : nullptr;
}

Details magic_device() {
    const Device* device = pick_device();
    if (!device) return std::nullopt;

    // The device list starts on this row and has to go before the question is shown.
    clear_from(WIZARD_TEXT_ROW);
    const Question name{5,
                        {"Please enter a distinctive part of the magic device's name or", "inscription.",
                         for_example(device->example), format("if you want to use %s.", device->example_in_full)},
                        "Enter partial device name or inscription:",
                        LONG_LABEL};
    const char command = c_cfg.rogue_like_commands ? device->roguelike_command : device->command;
    // NAMED must be made a string first: adding a char to a plain array would move a pointer
    // instead of joining text. A wand in the normal keyset gives the pattern a@%s\r.
    return Typed{name, command + std::string(NAMED), device->kind}();
}

// Built once at program start, and it copies the questions above, so they must stay defined before
// it. Entries with skill_menu() join the keys that open the skill with a pattern for the answer;
// for 'm' and 'M' the %s is handed to skill_menu() itself. The text of 'n' is used just as typed
// and is marked custom.
const Choice CHOICES[]{
    {'a', Typed{POTION, R"(q@%s\r)"}},
    {'b', Typed{SCROLL, R"(r@%s\r)"}},
    {'c', fire},
    {'C', Typed{THROWN_ITEM, R"(v@%s\r)", aimed}},
    {'d', Typed{learned("spell", "Phase Door"), skill_menu(MKEY_SCHOOL_SPELL) + NAMED}},
    {'D', Typed{learned("spell", "Blink"), skill_menu(MKEY_MIMIC_POWER) + NAMED}},
    {'e', Typed{learned("spell", "Manathrust"), skill_menu(MKEY_SCHOOL_SPELL) + NAMED, aimed}},
    {'E', Typed{learned("spell", "Magic Missile"), skill_menu(MKEY_MIMIC_POWER) + NAMED, aimed}},
    {'f', mimic_spell_by_number},
    {'g', polymorph},
    {'G', immunity},
    {'h', ask_runespell},
    {'i', Typed{learned("technique", "Sprint"), skill_menu(MKEY_MELEE_TECHNIQUE) + NAMED}},
    {'I', stance},
    {'j', Typed{learned("technique", "Flare missile"), skill_menu(MKEY_RANGED_TECHNIQUE) + NAMED}},
    {'k', trap},
    {'l', magic_device},
    {'m', Typed{ability("Switch between main-hand and dual-hand"), skill_menu("%s")}},
    {'M', Typed{ability("Breathe element"), skill_menu("%s"), aimed}},
    {'n', Typed{CUSTOM_ACTION, "%s", custom}},
    {'o', macro_file},
};

} // namespace

// Returns null if the player backs out, so the caller has to check before using the entry.
const Choice* ask_choice() {
    c_put_str(TERM_GREEN, "Which of the following actions should the macro perform?", WIZARD_TEXT_ROW - 1, 5);
    draw_lines({8, WIZARD_TEXT_ROW}, TERM_L_GREEN, MENU);

    std::string keys;
    // Collected from the table itself, so an added entry is accepted without another list of keys
    // to maintain.
    for (const Choice& choice : CHOICES) keys += choice.key;
    const auto key = pick(keys);
    // Each entry gave one character, so the place in keys is also the index in CHOICES: 'C' is at
    // 3, the thrown item. Keys must be unique, or the later entry could not be reached.
    return key ? &CHOICES[keys.find(*key)] : nullptr;
}
