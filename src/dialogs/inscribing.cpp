/*
 * Asks for an item and a text and sends the inscription, or its removal, to the server as a
 * request for that slot. The local inventory is not touched here.
 */
#include "dialogs/inscribing.h"

#include "console/prompts.h"
#include "core/numbers.h"
#include "dialogs/item_prompt.h"
#include "model/inscriptions.h"
#include "model/items.h"
#include "net/senders.h"

#include <string_view>

void cmd_inscribe() {
    constexpr int LONGEST_INSCRIPTION = 59;
    constexpr std::string_view QUESTION = "Inscribe what? ";
    ItemChoice item = ask_item({QUESTION, ANY_BY_NAME | ITEM_MODE_SWITCH});
    const bool text_first = item.slot == ITEM_SWITCHED;
    if (!item && !text_first) return;

    const auto inscription = get_string("Inscription: ", LONGEST_INSCRIPTION);
    if (!inscription) return;
    // After '-' the text was asked for first. This second prompt lacks ITEM_MODE_SWITCH, so the
    // order cannot be switched again.
    if (text_first) item = ask_item({QUESTION, ANY_BY_NAME});
    if (item) Send_inscribe(*item, *inscription);
}

void cmd_uninscribe() {
    if (const auto item = ask_item({"Uninscribe what? ", ANY_BY_NAME})) Send_uninscribe(*item);
}

void apply_auto_inscriptions(int slot, bool force) {
    if (!has_index(inventory, slot)) return;
    if (const auto inscription = auto_inscription_for(slot, force)) Send_inscribe(slot, *inscription);
}
