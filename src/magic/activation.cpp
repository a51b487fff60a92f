/*
 * Turns the choice of a skill into a request to the server. do_activate_skill sends the skill down
 * one of four routes; three of them gather the book, spell, item or direction and end in a single
 * Send_activate_skill, and the fourth hands over to a menu of its own. When a direction, item or
 * spell is not given, the route ends with nothing sent.
 */
#include "magic/activation.h"

#include "console/targeting.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/numbers.h"
#include "dialogs/item_prompt.h"
#include "magic/mimicry.h"
#include "magic/realm_spells.h"
#include "magic/runecraft.h"
#include "magic/safe_macros.h"
#include "magic/school_spells.h"
#include "magic/skill_menu.h"
#include "magic/techniques.h"
#include "magic/traps.h"
#include "model/skills.h"
#include "net/senders.h"
#include "script/host.h"

#include <optional>
#include <string_view>

namespace {

void open_built_in_menu(int mkey, int item) {
    switch (mkey) {
    case MKEY_MIMIC_POWER: return do_mimic();
    case MKEY_MELEE_TECHNIQUE: return do_melee_technique();
    case MKEY_RANGED_TECHNIQUE: return do_ranged_technique();
    case MKEY_COMBAT_STANCE: return do_stance();
    case MKEY_BREATH: return do_breath();
    case MKEY_RUNECRAFT: return do_runespell();
    case MKEY_TRAP_KIT: return do_trap(item);
    default: return c_msg_print("Very sorry, you need more recent client.");
    }
}

void cast_school_spell(int book) {
    const auto choice = get_school_spell("cast", book);
    if (!choice) return stop_failed_macro();

    // The scripts say what else the spell needs, and ask for all but the direction themselves.
    const auto needs = [&](std::string_view chunk) { return exec_lua(format(chunk, choice->spell)) != 0; };
    // Here -1 stands for no direction needed, while an empty optional means that none was given,
    // and then the scripts for the extra value and the item are not run.
    const std::optional<int> dir = needs("return pre_exec_spell_dir(%d)") ? get_dir() : -1;
    if (!dir) return;
    // The pre_exec call has to run before the second chunk, which only reads the global of the
    // scripts that holds the result.
    const int aux = needs("return pre_exec_spell_extra(%d)") ? exec_lua("return __pre_exec_extra") : 0;
    const int item = needs("return pre_exec_spell_item(%d)") ? exec_lua("return __pre_exec_item") : -1;
    Send_activate_skill(MKEY_SCHOOL_SPELL, choice->book, choice->spell, *dir, item, aux);
}

void cast_realm_spell(const skill_type& skill, int book) {
    if (book < 0) book = *ask_item({.text = "Cast from which book? ", .mode = ITEM_MODE_INVEN, .tval = skill.tval});
    if (book == ITEM_NONE_ELIGIBLE) c_msg_print("You have no books that you can cast from.");
    if (book < 0) return;

    if (const auto spell = get_spell("cast", book)) Send_activate_skill(skill.action_mkey, book, *spell, 0, 0, 0);
}

void use_plain_action(const skill_type& skill, int item) {
    if (item < 0 && (skill.flags1 & SKF1_NEEDS_ITEM)) {
        item = *ask_item({.text = "Which item? ", .mode = ITEM_MODE_ANY, .tval = skill.tval});
        if (item < 0) return;
    }
    // Direction 0 still counts as an answer, because the test below asks whether the optional
    // holds a value, not whether that value is zero.
    const std::optional<int> dir = skill.flags1 & SKF1_NEEDS_DIRECTION ? get_dir() : 0;
    if (dir) Send_activate_skill(skill.action_mkey, item, 0, *dir, 0, 0);
}

} // namespace

void do_cmd_activate_skill() {
    if (const auto skill = do_cmd_activate_skill_aux()) do_activate_skill(*skill, -1);
}

void do_activate_skill(int skill, int item) {
    if (!has_index(s_info, skill)) return;

    const skill_type chosen = s_info[skill]; // a copy, since the server may redefine it during a prompt
    // The order decides for a skill with several marks: one with both the menu flag and the realm
    // book flag opens the built-in menu.
    if (chosen.flags1 & SKF1_HARDCODED_MENU) return open_built_in_menu(chosen.action_mkey, item);
    if (chosen.action_mkey == MKEY_SCHOOL_SPELL) return cast_school_spell(item);
    if (chosen.flags1 & SKF1_REALM_BOOK) return cast_realm_spell(chosen, item);
    use_plain_action(chosen, item);
}
