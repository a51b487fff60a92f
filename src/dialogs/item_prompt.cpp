/*
 * Lets the player choose an inventory slot by letter, tag or name, under a filter that lies in
 * global variables. ask_item sets those variables and c_get_item runs an OpenPrompt, which draws,
 * reads a key and either yields an Outcome or stays open. The result is a slot or a negative
 * reason. The filter is gone once the outermost prompt ends, whereas verified_item lasts until the
 * next prompt starts, and ask_amount reads it.
 */
#include "dialogs/item_prompt.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/macros.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "files/screenshot.h"
#include "model/options.h"
#include "model/player.h"
#include "model/windows.h"
#include "net/dispatch.h"
#include "term/saved_screens.h"
#include "view/item_lists.h"
#include "view/sub_windows.h"

#include <cstdint>
#include <string>

namespace {

constexpr int NO_SLOT = -1;

/// Holds on to what the caller set for one prompt, and takes it away at the end.
/// A prompt that opens inside another one hands the outer one's filter back.
class [[nodiscard]] OneShotFilter {
public:
    // The member initialisers have already run: outer holds the previous prompt and settings a
    // copy of the globals. Only after that may innermost point here.
    OneShotFilter() { innermost = this; }
    OneShotFilter(const OneShotFilter&) = delete;
    ~OneShotFilter() {
        innermost = outer;
        // With no outer prompt, the empty Settings clear the filter, so it cannot leak into the
        // next request.
        apply(outer ? outer->settings : Settings{});
    }

    void reinstate() const { apply(settings); }

private:
    struct Settings {
        int tval;
        ItemTester tester;
        ItemSearch search;
        std::string name_prompt;
    };

    static void apply(const Settings& settings) {
        item_tester_tval = settings.tval;
        item_tester_hook = settings.tester;
        get_item_extra_hook = settings.search;
        get_item_hook_find_obj_what = settings.name_prompt;
    }

    // The head of a chain that runs through outer. Its links are plain pointers to live objects,
    // so prompts must end in the reverse order of their opening.
    static inline const OneShotFilter* innermost = nullptr;
    const OneShotFilter* outer = innermost;
    Settings settings{item_tester_tval, item_tester_hook, get_item_extra_hook, get_item_hook_find_obj_what};
};

struct SlotRange {
    int first = 0;
    int last = -1;

    bool empty() const { return first > last; }
};

// Trims ineligible slots from both ends only. If just slots 2 and 5 qualify, the range is 2 to 5,
// and choose still has to refuse 3 and 4. If none qualifies, first ends up one above last, which
// counts as empty.
SlotRange eligible_between(int first, int last) {
    while (first <= last && !get_item_okay(first)) first++;
    while (first <= last && !get_item_okay(last)) last--;
    return {first, last};
}

// The label 'c' gives the third slot of a side, first + 2. The tests on the label and on `last`
// come before the lookup, so a stray key never indexes the inventory.
int labelled_slot(int label, int first, int last) {
    const int slot = first + label - 'a';
    return is_lower(label) && slot <= last && inventory[slot].tval ? slot : NO_SLOT;
}

int c_label_to_inven(int label) { return labelled_slot(label, 0, INVEN_PACK); }
int c_label_to_equip(int label) { return labelled_slot(label, INVEN_WIELD, INVEN_TOTAL - 1); }

bool verify(std::string_view prompt, int slot) {
    return get_check2(format("%s %s?", prompt, inventory_name[slot]), false);
}

void redraw_views(uint32_t views) {
    p_ptr->window |= views;
    window_stuff();
}

struct Outcome {
    int slot;
    bool verified = false;
};

/// The prompt while it owns the top line and the filter.
class OpenPrompt {
public:
    OpenPrompt(std::string_view question, int mode) : question(question), mode(mode) {
        if (allows(ITEM_MODE_INVEN)) pack = eligible_between(0, INVEN_PACK - 1);
        if (allows(ITEM_MODE_EQUIP)) equipment = eligible_between(INVEN_WIELD, INVEN_TOTAL - 1);
    }

    // Returns at once when no side is allowed or nothing is eligible; otherwise it loops until a
    // key settles the matter.
    Outcome run() {
        if (!allows(ITEM_MODE_ANY)) return {ITEM_CANCELLED};
        if (pack.empty() && equipment.empty()) return {ITEM_NONE_ELIGIBLE};

        redraw_views(PW_INVEN);
        if (c_cfg.always_show_lists) {
            list.emplace();
        } else {
            command_gap = DEFAULT_COMMAND_GAP;
        }

        for (;;) {
            draw();
            const int key = inkey();
            filter.reinstate(); // a script may have run meanwhile
            if (const auto outcome = answer(key)) return *outcome;
        }
    }

private:
    bool allows(int bits) const { return mode & bits; }
    SlotRange range() const { return on_equipment ? equipment : pack; }

    void draw() const {
        if (list && on_equipment) show_equip();
        if (list && !on_equipment) show_inven();
        prompt_topline(format("(%s) %s", key_summary(), question));
    }

    std::string key_summary() const {
        std::string text = on_equipment ? "Equip:" : "Inven:";
        if (!range().empty()) {
            text += format(" %c-%c", index_to_label(range().first), index_to_label(range().last));
            if (!on_equipment) text += ',';
        }
        if (!list) text += " * to see,";
        if (has_both_sides()) text += on_equipment ? " / for Inven," : " / for Equip,";
        if (allows(ITEM_MODE_NAME_SEARCH)) text += " @ to name,";
        if (allows(ITEM_MODE_SWITCH)) text += " - to switch,";
        return text + " ESC";
    }

    bool has_both_sides() const { return allows(ITEM_MODE_INVEN) && allows(ITEM_MODE_EQUIP); }

    /// None while the prompt stays open.
    std::optional<Outcome> answer(int key) {
        if (key == ESCAPE) return give_up(ITEM_CANCELLED);
        if (key == '-' && allows(ITEM_MODE_SWITCH)) return give_up(ITEM_SWITCHED);
        if (key == '@') return search_by_name();
        if (is_digit(key)) return choose(get_tag(key, mode).value_or(NO_SLOT));
        // Enter chooses only where there is nothing to choose between, that is, when the range is
        // a single slot. An empty range never has equal ends, so it ends in the bell.
        if (is_enter(key)) return choose(range().first == range().last ? range().first : NO_SLOT);

        if (is_one_of(key, " *?")) {
            toggle_list();
        } else if (key == '/' && has_both_sides()) {
            change_side();
        } else if (key == KEY_SCREENSHOT) {
            xhtml_screenshot();
        } else {
            return choose_by_label(key);
        }
        return std::nullopt;
    }

    static Outcome give_up(int reason) {
        command_gap = DEFAULT_COMMAND_GAP;
        return {reason};
    }

    // The common gate for letters, tags and Enter. It checks the filter again because the range
    // may have gaps, and a refused slot rings the bell and keeps the prompt open.
    static std::optional<Outcome> choose(int slot) {
        if (get_item_okay(slot)) return Outcome{slot};
        bell();
        return std::nullopt;
    }

    std::optional<Outcome> choose_by_label(int key) const {
        const int slot = on_equipment ? c_label_to_equip(to_lower(key)) : c_label_to_inven(to_lower(key));
        const auto outcome = choose(slot);
        if (!outcome || !is_upper(key)) return outcome;
        // A capital letter asks for confirmation. 'C' finds the same slot as 'c', but saying no
        // ends the whole prompt instead of returning to it.
        return verify("Try", slot) ? Outcome{slot, true} : Outcome{ITEM_CANCELLED};
    }

    std::optional<Outcome> search_by_name() const {
        if (!allows(ITEM_MODE_NAME_SEARCH) || !get_item_extra_hook) return std::nullopt;
        // This slot does not pass through choose, so a search function has to apply the filter
        // itself. If it finds nothing, the prompt stays open.
        if (const auto slot = get_item_extra_hook(allows(ITEM_MODE_INVEN_FIRST))) return Outcome{*slot};
        return std::nullopt;
    }

    void toggle_list() {
        if (list) {
            list.reset();
            // The list has to be gone first, so that the replayed requests meet the screen that
            // lay beneath it.
            Flush_queue();
        } else {
            list.emplace();
        }
    }

    void change_side() {
        if (list) { // the other side's list may be the smaller one
            toggle_list();
            toggle_list();
        }
        on_equipment = !on_equipment;
    }

    // Must stay the first member: the constructor body already tests slots under this filter.
    // Members end in reverse order, so the list goes before the top line is released, and the
    // filter goes last.
    const OneShotFilter filter;
    const ScopedValue<bool> owns_top_line{topline_icky, true};
    std::optional<SavedScreen> list; // the screen beneath the list, while that is shown
    std::string question;
    int mode;
    SlotRange pack;
    SlotRange equipment;
    // Reads mode, which therefore has to be declared above it. When both sides are allowed the
    // prompt starts on the pack, even if nothing there is eligible.
    bool on_equipment = !allows(ITEM_MODE_INVEN);
};

void report_none_eligible(int mode) {
    // Leaves word for a running macro about what was missing, which depends on whether the prompt
    // could also search by name.
    if (parse_macro) macro_missing_item = mode & ITEM_MODE_NAME_SEARCH ? MissingItem::tag_or_name : MissingItem::tag;
    c_msg_print("You do not have an eligible item.");
}

} // namespace

ItemChoice c_get_item(std::string_view prompt, int mode) {
    verified_item = false;
    // The prompt is a temporary that ends with this statement. Its list and filter are gone before
    // the queue is flushed below.
    const Outcome outcome = OpenPrompt(prompt, mode).run();
    if (!(mode & ITEM_MODE_ANY)) return {outcome.slot};

    if (outcome.slot == ITEM_NONE_ELIGIBLE) report_none_eligible(mode);
    Flush_queue();
    verified_item = outcome.verified; // only now, since a replayed request may have opened a prompt of its own
    redraw_views(PW_INVEN | PW_EQUIP);

    // When nothing was eligible neither branch runs, so the message about it is not wiped.
    if (outcome.slot >= 0) {
        clear_topline();
    } else if (outcome.slot != ITEM_NONE_ELIGIBLE) {
        clear_topline_forced();
    }
    return {outcome.slot};
}

ItemChoice ask_item(const ItemPrompt& prompt) {
    item_tester_tval = prompt.tval;
    item_tester_hook = prompt.filter;
    get_item_extra_hook = prompt.search;
    get_item_hook_find_obj_what = prompt.name_prompt;
    return c_get_item(prompt.text, prompt.mode);
}

int ask_how_many(int slot) {
    const int number = inventory[slot].number;
    return number > 1 ? get_quantity_or_all("How many ('a' or spacebar for all)? ", number) : 1;
}

// Relies on verified_item from the prompt that chose the slot, so call it before another prompt
// opens. With the option on, a stack of 40 that comes in bulk goes whole when chosen with 'c', but
// 'C' leads to the question of how many.
int ask_amount(int slot) {
    const object_type& item = inventory[slot];
    const bool goes_whole = item.number > 1 && comes_in_bulk(item.tval) && c_cfg.whole_ammo_stack && !verified_item;
    return goes_whole ? item.number : ask_how_many(slot);
}

bool confirm_amount(std::string_view verb, int slot, int amount) {
    // The count is named only for a part of the stack: 3 out of 10 reads "3 of your", all 10 just
    // the name.
    const std::string part = amount == inventory[slot].number ? "" : format("%d of your ", amount);
    return get_check2(format("Really %s %s%s?", verb, part, inventory_name[slot]), false);
}
