/*
 * Turns the server's questions into prompts and sends back what the player answers. Item, spell
 * and direction requests go to qbuf while the player is busy or older requests wait there, and are
 * read again from the start when the queue is replayed. Key, number, text and yes/no requests open
 * their prompt at once, even over another one, and carry an id that is returned with the answer.
 * The flags request_pending and request_abort link such a prompt to the packet that withdraws it.
 */
#include "receive/requests.h"

#include "console/inkey.h"
#include "console/key_wait.h"
#include "console/prompts.h"
#include "console/targeting.h"
#include "console/top_line.h"
#include "core/features.h"
#include "core/scoped_value.h"
#include "dialogs/item_prompt.h"
#include "magic/school_spells.h"
#include "model/item_filter.h"
#include "model/store.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/held_requests.h"
#include "net/senders.h"
#include "term/saved_screens.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr int MAX_ANSWER_LENGTH = 159;

// These values are compared with the tester byte of an item packet, so they belong to the
// protocol. They count up from 1 to 6; a new kind goes at the end, or the later ones would change
// their meaning.
enum ItemRequestKind {
    ITEM_REQUEST_DEVICE = 1,
    ITEM_REQUEST_ARMOUR,
    ITEM_REQUEST_WEAPON,
    ITEM_REQUEST_CUSTOM_TOME,
    ITEM_REQUEST_RUNE,
    ITEM_REQUEST_ARMOUR_NO_SHIELD,
};

struct ItemRequest {
    ItemRequestKind tester;
    ItemTester filter;
    std::string_view name_prompt;
};

// Searched by tester and not indexed by it, so the order of the rows is free. A tester without a
// row falls back to the general prompt.
constexpr ItemRequest ITEM_REQUESTS[]{
    {ITEM_REQUEST_DEVICE, item_tester_hook_device, "Device name? "},
    {ITEM_REQUEST_ARMOUR, item_tester_hook_armour, "Armour name? "},
    {ITEM_REQUEST_WEAPON, item_tester_hook_weapon, "Weapon name? "},
    {ITEM_REQUEST_CUSTOM_TOME, item_tester_hook_custom_tome, "Book name? "},
    {ITEM_REQUEST_RUNE, item_tester_hook_rune, "Rune name? "},
    {ITEM_REQUEST_ARMOUR_NO_SHIELD, item_tester_hook_armour_no_shield, "Armour name? "},
};

bool player_is_busy() { return answering_server || screen_icky || topline_icky || shopping; }

/// Some menus close without a replay, so earlier requests may be waiting even when the player is free.
bool must_hold_back() { return player_is_busy() || !qbuf.unread().empty(); }

// The fields must include the packet code and match the format the handler reads, since the held
// bytes are parsed by that same handler later. Returning 1 reports the packet as handled although
// the player has not seen it yet.
template <class... Fields>
int hold_back(std::string_view fmt, const Fields&... fields) {
    if (int status = Packet_printf(qbuf, fmt, fields...); status <= 0) return status;
    // Reached with a free player only when older requests were already waiting. The new one has
    // joined the end of the queue, so starting the replay here keeps the order of arrival.
    if (!player_is_busy()) Flush_queue();
    return 1;
}

/// Runs `answer`, which asks the player and sends the result, and then turns to the requests that came meanwhile.
int answer_in_turn(auto answer) { return holding_back_requests(answering_server, answer); }

/// The same for a question that the server may withdraw. A withdrawal concerns only the question that is being asked
/// when it comes, so one that an outer question has not noticed yet waits for it, and none outlives its question.
int answer_question(auto answer) {
    return answer_in_turn([answer] {
        // Receive_request_abort acts only while this is true, so it must be set before the prompt
        // opens and hold until the answer is sent.
        const ScopedValue pending(request_pending, true);
        const ScopedValue withdrawn(request_abort, false);
        answer();
        return 1;
    });
}

ItemPrompt prompt_for_tester(int tester) {
    constexpr std::string_view QUESTION = "Which item? ";
    for (const ItemRequest& request : ITEM_REQUESTS) {
        if (request.tester == tester) {
            return {
                .text = QUESTION, .mode = ANY_BY_NAME, .filter = request.filter, .name_prompt = request.name_prompt};
        }
    }
    // Also taken for tester 0, the value that stays when the server does not send the byte.
    return {.text = QUESTION, .mode = ANY_BY_NAME, .search = nullptr};
}

} // namespace

int Receive_item() {
    uint8_t code, tester = 0;
    // Decides both how the packet is read and how it is held back, so a replayed request has the
    // same number of bytes as the first time.
    const bool has_tester = server_has(feature::filtered_item_requests);
    PacketReader packet(rbuf);
    packet.read("%c", code);
    if (has_tester) packet.read("%c", tester);
    if (!packet.ok()) return packet.status();
    if (must_hold_back()) return has_tester ? hold_back("%c%c", code, tester) : hold_back("%c", code);

    return answer_in_turn([tester] {
        clear_topline();
        // If the player chooses nothing, no reply goes out.
        if (const auto item = ask_item(prompt_for_tester(tester))) Send_item(*item);
        return 1;
    });
}

int Receive_spell_request() {
    uint8_t code;
    int32_t book;
    if (int status = Packet_scanf(rbuf, "%c%d", code, book); status <= 0) return status;
    if (must_hold_back()) return hold_back("%c%d", code, book);

    return answer_in_turn([book] {
        clear_topline();
        // The book is taken from the choice and not from the request.
        if (const auto choice = get_school_spell("choose", book)) Send_spell(choice->book, choice->spell);
        return 1;
    });
}

int Receive_direction() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;
    if (must_hold_back()) return hold_back("%c", code);

    return answer_in_turn([] {
        const auto dir = get_dir();
        // A failure to send becomes the result of the answer, while giving up the prompt counts as
        // success and sends nothing.
        return dir ? Send_direction(*dir) : 1;
    });
}

int Receive_request_key() {
    uint8_t code;
    int32_t id;
    std::string prompt;
    if (int status = Packet_scanf(rbuf, "%c%d%s", code, id, prompt); status <= 0) return status;

    // A prompt that yields no key is still answered, with key 0.
    return answer_question([&] { Send_request_key(id, get_com(prompt).value_or(0)); });
}

int Receive_request_num() {
    uint8_t code;
    int32_t id, max;
    std::string prompt;
    if (int status = Packet_scanf(rbuf, "%c%d%s%d", code, id, prompt, max); status <= 0) return status;

    return answer_question([&] { Send_request_num(id, c_get_quantity(prompt, max)); });
}

int Receive_request_str() {
    uint8_t code;
    int32_t id;
    std::string prompt, initial;
    if (int status = Packet_scanf(rbuf, "%c%d%s%s", code, id, prompt, initial); status <= 0) return status;

    return answer_question([&] {
        // A lone ESCAPE stands for a cancelled prompt, which keeps it distinct from an empty text
        // that the player has confirmed.
        const std::string cancelled(1, ESCAPE);
        Send_request_str(id, get_string(prompt, MAX_ANSWER_LENGTH, initial).value_or(cancelled));
    });
}

int Receive_request_cfr() {
    uint8_t code;
    int32_t id;
    std::string prompt;
    bool default_yes = false;
    PacketReader packet(rbuf);
    packet.read("%c%d%s", code, id, prompt);
    // Without this feature the packet ends after the prompt, and the default answer stays no.
    if (server_has(feature::default_answers)) packet.read("%c", default_yes);
    if (!packet.ok()) return packet.status();

    return answer_question([&] { Send_request_cfr(id, get_check2(prompt, default_yes)); });
}

int Receive_request_abort() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;

    // A withdrawal that arrives when no question is open, for example just after the player has
    // answered, is dropped.
    if (request_pending) request_abort = yield_to_key_wait = true;
    return 1;
}

int Receive_pickup_check() {
    uint8_t code;
    std::string question;
    if (int status = Packet_scanf(rbuf, "%c%s", code, question); status <= 0) return status;

    // Only a yes is reported; a no sends nothing.
    if (get_check2(question, false)) Send_stay();
    return 1;
}

int Receive_pause() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;

    // The order matters: what has been drawn is shown first, then keys typed ahead are discarded,
    // so that inkey() waits for a new one. Requests held back in the meantime are replayed last.
    Term_fresh();
    Term_flush();
    inkey();
    Flush_queue();
    return 1;
}
