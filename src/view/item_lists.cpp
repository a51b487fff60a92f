/*
 * Lists the pack and the equipment in two ways. The display functions fill a whole sub-window, one
 * row per slot, and clear the rows below. The show functions collect the eligible slots and hand
 * them to show_overlay, which places them over the map and leaves the column it used in
 * command_gap. The next overlay starts from that column, so it can move further left but not back
 * right until command_gap is set anew.
 */
#include "view/item_lists.h"

#include "console/print.h"
#include "core/format.h"
#include "core/text.h"
#include "model/item_filter.h"
#include "model/map.h"
#include "model/options.h"
#include "term/term.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int NAME_INDENT = 3;
constexpr int WEIGHT_COLUMN = 71;

constexpr size_t OVERLAY_NAME_LENGTH = 67;
constexpr int OVERLAY_MARGIN = 2; // blank columns between the map and the list
constexpr int LABEL_AND_WEIGHT_WIDTH = 14;

/// The slot after the last one of the pack that holds something.
int pack_end() {
    // The scan runs down from the end, so an empty slot between two items stays in the range; an
    // empty pack gives 0.
    int end = INVEN_PACK;
    while (end > 0 && inventory[end - 1].tval == 0) end--;
    return end;
}

/// In tenths of a pound.
int stack_weight(int slot) { return inventory[slot].weight * inventory[slot].number; }

// Each form is eight characters wide while the leading number has at most three digits. Further
// digits are cut off, not rounded: 9,999 tenths give "999.9 lb" and 123,456 give " 12k3 lb".
std::string weight_text(int tenths) {
    if (tenths < 10'000) return format("%3li.%1li lb", tenths / 10, tenths % 10);
    if (tenths < 10'000'000) return format("%3lik%1li lb", tenths / 10'000, tenths % 10'000 / 1000);
    return format("%3liM%1li lb", tenths / 10'000'000, tenths % 10'000'000 / 1'000'000);
}

void put_weight(int slot, int row) {
    if (c_cfg.show_weights && inventory[slot].weight) put_str(weight_text(stack_weight(slot)), row, WEIGHT_COLUMN);
}

std::string label_of(int slot) { return format("%c) ", index_to_label(slot)); }

/// The part of a sub-window's row that follows the label.
void put_list_entry(int slot, int row, uint8_t attr) {
    c_put_str(attr, inventory_name[slot], row, NAME_INDENT);
    // The cursor stands just after the name, so this wipes the rest of an older, longer entry. The
    // weight has to follow, or it would be wiped as well.
    Term_erase(Term_locate().x, row);
    put_weight(slot, row);
}

std::vector<int> eligible_slots(int first, int end) {
    std::vector<int> slots;
    for (int slot = first; slot < end; slot++) {
        if (get_item_okay(slot)) slots.push_back(slot);
    }
    return slots;
}

int total_weight(const std::vector<int>& slots) {
    int total = 0;
    for (int slot : slots) total += stack_weight(slot);
    return total;
}

std::string overlay_name(int slot) { return cut(inventory_name[slot], OVERLAY_NAME_LENGTH); }

/// Far enough left for the longest name, with its label and its weight.
int overlay_column(const std::vector<int>& slots) {
    int col = command_gap;
    for (int slot : slots) {
        // A name of 60 characters needs the list to start at LAST_COLUMN - 74 or further left; the
        // longest name decides.
        col = std::min<int>(col, LAST_COLUMN - LABEL_AND_WEIGHT_WIDTH - std::ssize(overlay_name(slot)));
    }
    // A column of 2 or less becomes 0, and the list then takes the full width without a margin.
    return col <= OVERLAY_MARGIN ? 0 : col;
}

void clear_overlay_row(int row) { prt("", row, std::max(command_gap - OVERLAY_MARGIN, 0)); }

/// Gives true when it has shown the total weight.
bool show_overlay(const std::vector<int>& slots) {
    // Set before any drawing, because clear_overlay_row and the rows below take their position
    // from it.
    command_gap = overlay_column(slots);
    int row = MAP_TOP;
    for (int slot : slots) {
        clear_overlay_row(row);
        put_str(format("%c)", index_to_label(slot)), row, command_gap);
        c_put_str(inventory[slot].attr, overlay_name(slot), row, command_gap + NAME_INDENT);
        put_weight(slot, row++);
    }
    // Below a list of the whole pack, the normal screen has no row left.
    if (!slots.empty() && std::ssize(slots) < INVEN_PACK) clear_overlay_row(row);

    const int total = total_weight(slots);
    if (!c_cfg.show_weights || total == 0) return false;
    c_put_str(TERM_L_BLUE, "Total: " + weight_text(total), 0, 64);
    return true;
}

} // namespace

void display_inven() {
    const int end = pack_end();
    for (int slot = 0; slot < end; slot++) {
        const bool eligible = get_item_okay(slot);
        // Items that the current filter rejects keep their row but are greyed out, so that row and
        // slot number stay equal.
        c_put_str(eligible ? TERM_WHITE : TERM_L_DARK, label_of(slot), slot, 0);
        put_list_entry(slot, slot, eligible ? inventory[slot].attr : uint8_t{TERM_L_DARK});
    }
    clear_from(end);
}

void display_equip() {
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
        const int row = slot - INVEN_WIELD;
        // Three blanks are as wide as a label, so they cover one left from when the slot was
        // eligible.
        put_str(get_item_okay(slot) ? label_of(slot) : "   ", row, 0);
        put_list_entry(slot, row, inventory[slot].attr);
    }
    clear_from(INVEN_TOTAL - INVEN_WIELD);
}

void show_inven() { show_overlay(eligible_slots(0, pack_end())); }

void show_equip() {
    std::vector<int> slots = eligible_slots(INVEN_WIELD, INVEN_TOTAL);
    if (!show_overlay(slots)) return;

    // Only the listed slots are counted, so this is the armour's share of the total just shown. It
    // is skipped when no total was shown.
    std::erase_if(slots, [](int slot) { return !is_armour(inventory[slot].tval); });
    c_put_str(TERM_L_BLUE, "Armour: " + weight_text(total_weight(slots)), 0, command_gap);
}
