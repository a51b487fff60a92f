/*
 * Asks for an item with an ItemPrompt and passes the chosen slot to an action, which sends the
 * request to the server. Some actions first ask for a direction, an amount or a confirmation, and
 * giving up there sends nothing. The slot indexes the client's own inventory, whose entry decides
 * which question and which request follow. Worn items have the slots from INVEN_WIELD up.
 */
#include "commands/item_commands.h"

#include "console/targeting.h"
#include "console/top_line.h"
#include "core/features.h"
#include "dialogs/inscribing.h"
#include "dialogs/item_prompt.h"
#include "magic/activation.h"
#include "magic/realm_spells.h"
#include "magic/school_spells.h"
#include "model/item_filter.h"
#include "model/items.h"
#include "model/options.h"
#include "model/player.h"
#include "model/skills.h"
#include "net/senders.h"

namespace {

constexpr ItemPrompt WEARABLE{"Wear/Wield which item? ", PACK_BY_NAME};
constexpr ItemPrompt WORN{"Takeoff which item? ", ITEM_MODE_EQUIP | ITEM_MODE_NAME_SEARCH};
// Offers the pack and the equipment together, so wield_or_take_off has to tell from the slot which
// way the item goes.
constexpr ItemPrompt SWAPPABLE{"Swap which item? ", ANY_BY_NAME | ITEM_MODE_INVEN_FIRST};
constexpr ItemPrompt FUEL{"Refill with which light? ", ITEM_MODE_INVEN, item_tester_oils};

// The question, the mode, the test or else the class, and the question of the search by name.
constexpr ItemPrompt FOOD{"Eat what? ", PACK_BY_NAME, item_tester_edible, 0, "Food name? "};
constexpr ItemPrompt POTION{"Quaff which potion? ", PACK_BY_NAME, item_tester_quaffable, 0, "Potion name? "};
constexpr ItemPrompt SCROLL{"Read which scroll? ", PACK_BY_NAME, item_tester_readable, 0, "Scroll name? "};
constexpr ItemPrompt BOOK{"Browse which book? ", PACK_BY_NAME, item_tester_browsable, 0, "Book name? "};
constexpr ItemPrompt STAFF{"Use which staff? ", PACK_BY_NAME, nullptr, TV_STAFF, "Staff name? "};
constexpr ItemPrompt WAND{"Aim which wand? ", PACK_BY_NAME, nullptr, TV_WAND, "Wand name? "};
constexpr ItemPrompt ROD{"Zap which rod? ", PACK_BY_NAME, nullptr, TV_ROD, "Rod name? "};
constexpr ItemPrompt ACTIVATABLE{"Activate what? ", ANY_BY_NAME, nullptr, 0, "Activatable item name? "};

// An empty choice ends the command silently. The action may be a plain sender or one of the
// helpers below, since it needs only to accept a slot.
void with_item(const ItemPrompt& prompt, auto act) {
    if (const auto item = ask_item(prompt)) act(*item);
}

void send_aimed(int slot, int (*send)(int item, int dir)) {
    if (const auto dir = get_dir()) send(slot, *dir);
}

void aim(int slot) { send_aimed(slot, Send_aim); }
void hurl(int slot) { send_aimed(slot, Send_throw); }

void zap(int slot) {
    // The item's uses_dir flag picks between two different requests; an item without it is sent at
    // once, with no question.
    if (inventory[slot].uses_dir) return send_aimed(slot, Send_zap_dir);
    Send_zap(slot);
}

void activate(int slot) {
    if (inventory[slot].uses_dir) return send_aimed(slot, Send_activate_dir);
    Send_activate(slot);
}

void wield_or_take_off(int slot) {
    if (slot < INVEN_PACK) {
        Send_wield(slot);
    } else {
        Send_take_off(slot);
    }
}

/// Choosing a stack with an upper-case letter is how the player asks to take off only a part of it.
void take_off(int slot) {
    // The amount is asked only for a stack of two or more, with verified_item set and a server
    // that knows the partial request. Otherwise the whole slot comes off. An answer of 0 sends
    // nothing.
    if (inventory[slot].number <= 1 || !verified_item || !server_has(feature::partial_take_off)) {
        Send_take_off(slot);
    } else if (const int amount = ask_how_many(slot)) {
        Send_take_off_amt(slot, amount);
    }
}

// Worn slots ask through ask_how_many, as take_off does, and the others through ask_amount, as
// destroy does.
void drop(int slot) { Send_drop(slot, slot < INVEN_WIELD ? ask_amount(slot) : ask_how_many(slot)); }

void destroy(int slot) {
    const int amount = ask_amount(slot);
    // Leaves before the confirmation, so that nobody is asked to confirm destroying nothing.
    if (amount == 0) return;

    if (c_cfg.no_verify_destroy || confirm_amount("destroy", slot, amount)) Send_destroy(slot, amount);
}

void auto_inscribe(int slot) {
    // Runs whatever the option says; c_cfg.auto_inscribe governs only the request to the server.
    apply_auto_inscriptions(slot, true);
    if (c_cfg.auto_inscribe) Send_autoinscribe(slot);
}

void browse(int slot) {
    const object_type item = inventory[slot]; // the slot may change while the book is open
    if (item.tval == TV_SCHOOL_BOOK) {
        browse_school_spell(slot, item.sval, item.pval);
    } else {
        show_browse(item);
    }
}

bool wields_light() { return inventory[INVEN_LITE].tval != 0; }

void refuel_or_wield(int slot) {
    // With the light slot empty there is nothing to refill, so the chosen light is wielded
    // instead.
    if (wields_light()) {
        Send_fill(slot);
    } else {
        Send_wield(slot);
    }
}

bool is_wearable(int tval) {
    // The range relies on the numeric order of the classes: whatever lies from TV_INSTRUMENT to
    // TV_LAST_MELEE_WEAPON counts as wearable.
    return tval == TV_MAGE_STAFF || tval == TV_TOOL || (tval >= TV_INSTRUMENT && tval <= TV_LAST_MELEE_WEAPON) ||
           is_armour(tval) || tval == TV_AMULET || tval == TV_RING;
}

// The first skill wins that is tied to the item's class, has an action_mkey and has a nonzero
// value for this player. Only when no skill fits is the item activated.
void use_with_skill_or_activate(int slot) {
    for (int skill = 1; skill < MAX_SKILLS; skill++) {
        if (s_info[skill].tval == inventory[slot].tval && s_info[skill].action_mkey && p_ptr->s_info[skill].value) {
            return do_activate_skill(skill, slot);
        }
    }
    activate(slot);
}

void use_by_class(int slot) {
    // Must come before the switch: a worn light, for example, is activated here, where its class
    // would have led to refuelling.
    if (slot >= INVEN_WIELD) return activate(slot);

    switch (const int tval = inventory[slot].tval) {
    case TV_SNACK:
    case TV_FOOD: Send_eat(slot); break;
    case TV_PARCHMENT:
    case TV_SCROLL: Send_read(slot); break;
    case TV_POTION:
    case TV_RARE_POTION: Send_quaff(slot); break;
    case TV_STAFF: Send_use(slot); break;
    case TV_WAND: aim(slot); break;
    case TV_ROD: zap(slot); break;
    case TV_FLASK: Send_fill(slot); break;
    case TV_LITE: refuel_or_wield(slot); break;
    case TV_SPIKE:
        if (const auto dir = get_dir()) Send_spike(*dir);
        break;
    // Classes with a case above never get here, so is_wearable has no say over them. What cannot
    // be worn is tried as a skill item, then activated.
    default:
        if (!is_wearable(tval)) return use_with_skill_or_activate(slot);
        Send_wield(slot);
    }
}

} // namespace

void cmd_wield() { with_item(WEARABLE, Send_wield); }
void cmd_wield2() { with_item(WEARABLE, Send_wield2); }
void cmd_take_off() { with_item(WORN, take_off); }
void cmd_swap() { with_item(SWAPPABLE, wield_or_take_off); }

void cmd_eat() { with_item(FOOD, Send_eat); }
void cmd_quaff() { with_item(POTION, Send_quaff); }
void cmd_read_scroll() { with_item(SCROLL, Send_read); }
void cmd_use_staff() { with_item(STAFF, Send_use); }
void cmd_aim_wand() { with_item(WAND, aim); }
void cmd_zap_rod() { with_item(ROD, zap); }
void cmd_activate() { with_item(ACTIVATABLE, activate); }
void cmd_throw() { with_item({"Throw what? ", PACK_BY_NAME}, hurl); }
void cmd_all_in_one() { with_item({"Use which item? ", ANY_BY_NAME}, use_by_class); }

void cmd_observe() { with_item({"Examine which item? ", ANY_BY_NAME}, Send_observe); }
void cmd_drop() { with_item({"Drop what? ", ANY_BY_NAME}, drop); }
void cmd_destroy() { with_item({"Destroy what? ", ANY_BY_NAME}, destroy); }
void cmd_force_stack() { with_item({"Forcibly stack what? ", PACK_BY_NAME}, Send_force_stack); }
void cmd_apply_autoins() { with_item({"Inscribe which item? ", ANY_BY_NAME}, auto_inscribe); }

void cmd_refill() {
    // Checked before the prompt, so that the player does not pick fuel in vain.
    if (!wields_light()) return c_msg_print("You are not wielding a light source.");
    with_item(FUEL, Send_fill);
}

void cmd_browse() {
    // Calls ask_item directly because with_item would hide why there is no choice. Backing out
    // stays silent, while ITEM_NONE_ELIGIBLE earns a message.
    const ItemChoice item = ask_item(BOOK);
    if (item) browse(*item);
    if (item.slot == ITEM_NONE_ELIGIBLE) c_msg_print("You have no books that you can read.");
}
