#include "console/inkey.h"

#include "console/key_wait.h"
#include "console/macros.h"
#include "console/top_line.h"
#include "core/text.h"
#include "model/store.h"
#include "term/term.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace {

/// Stands for a key that was swallowed.
constexpr int NO_KEY = 0;

constexpr int MS_PER_PAUSE_UNIT = 100;

/// Where in a stream of keys the reader is.
struct Parser {
    bool after_macro = false; // the last key ended a macro
    bool parse_under = false; // inside a special key
    bool parse_slash = false; // between two KEY_TRIGGER_TOGGLE
    bool strip_chars = false; // the keys of that stretch are dropped
};

Parser parser;
bool flush_later = false;

/// What the caller asked of one inkey. Handlers may call inkey while it waits, so the flags are taken at once.
struct Request {
    bool raw = std::exchange(inkey_base, false);
    bool scan = std::exchange(inkey_scan, false);
    bool at_command_prompt = std::exchange(inkey_flag, false);
};

int take_waiting_key() { return Term_inkey(false, true); }

void pause_macro() {
    std::string digits;
    while (digits.size() < 2) {
        const int key = take_waiting_key();
        digits += static_cast<char>(key ? key : '0');
    }
    sync_sleep(leading_number(digits) * MS_PER_PAUSE_UNIT);
}

int skip_missing_item(int key) {
    switch (std::exchange(macro_missing_item, MissingItem::none)) {
    case MissingItem::none: return key;
    case MissingItem::tag_or_name:
        if (key == '@') break;
        [[fallthrough]];
    case MissingItem::tag: return is_digit(key) ? NO_KEY : key;
    case MissingItem::rest_of_name:
        if (key == '\r') return key;
    }
    macro_missing_item = MissingItem::rest_of_name;
    return NO_KEY;
}

/// Only keys that are already waiting can complete a trigger: those of a special key arrive together.
const Macro* triggered_macro(int key, const Request& request) {
    const bool free_keys = !shopping && !inkey_msg;
    const MacroScope scope{.command = free_keys && request.at_command_prompt, .hybrid = free_keys};

    std::string keys(1, static_cast<char>(key));
    for (uint8_t next : Term->keys) {
        if (!macro_maybe(keys, scope)) break;
        keys += static_cast<char>(next);
    }
    return macro_ready(keys, scope);
}

void expand(const Macro macro) {
    for (size_t taken = 1; taken < macro.trigger.size(); taken++) take_waiting_key();
    parse_macro = true;
    macro_missing_item = MissingItem::none;
    Term_key_push(KEY_MACRO_END);
    Term_key_push_buf(macro.action);
}

/// The key itself, or NO_KEY when it sets off a macro or a pause.
int inkey_aux(int key, const Request& request) {
    if (key == KEY_MACRO_END) {
        restore_prompt();
        parse_macro = false;
        return key;
    }
    if (key == KEY_TRIGGER_TOGGLE) return key;

    if (parse_macro) {
        if (key == MACRO_WAIT) pause_macro();
        return skip_missing_item(key == MACRO_WAIT ? NO_KEY : key);
    }
    if (parser.parse_under || parser.parse_slash || inkey_interact_macros) return key;

    const Macro* macro = triggered_macro(key, request);
    if (!macro) return key;
    expand(*macro);
    return NO_KEY;
}

/// Swallows the framing codes, and all of a special key that no macro wanted.
int without_framing(int key) {
    const bool after_macro = std::exchange(parser.after_macro, key == KEY_MACRO_END);

    if (parser.parse_under && (key <= ' ' || key > KEY_DELETE)) {
        parser.parse_under = parser.strip_chars = false;
        return NO_KEY;
    }
    switch (key) {
    case KEY_IGNORED:
    case KEY_MACRO_END: return NO_KEY;
    case KEY_TRIGGER_BEGIN: parser.parse_under = parser.strip_chars = true; return NO_KEY;
    case KEY_TRIGGER_TOGGLE:
        parser.parse_slash = !parser.parse_slash;
        parser.strip_chars = parser.parse_slash && after_macro;
        return NO_KEY;
    }
    if (parser.strip_chars) return NO_KEY;
    return key == MACRO_WAIT ? ESCAPE : key;
}

/// Shows the caller's terminal before the program goes to sleep. False when there is nothing to wait for.
bool prepare_to_read(const Request& request, term* callers) {
    if (Term_inkey(false, false)) return true;
    if (request.scan) return false;

    const ActiveTerm active(callers);
    Term_fresh();
    return true;
}

int read_raw_key(const Request& request, term* callers) {
    bool skipping = false;
    while (prepare_to_read(request, callers)) {
        const int key = wait_for_typed_key();
        if (key == KEY_TRIGGER_TOGGLE) {
            skipping = !skipping;
        } else if (!skipping) {
            return key;
        }
    }
    return NO_KEY;
}

int read_key(const Request& request, term* callers) {
    while (prepare_to_read(request, callers)) {
        // What the server ends the wait with is neither expanded nor swallowed: a closed store would give its ESC
        // again, for ever, and a macro on the code of arrived lines would go off without its key.
        const auto waited = wait_for_key();
        if (const auto* end = std::get_if<WaitEnd>(&waited)) {
            return *end == WaitEnd::withdrawn ? ESCAPE : KEY_LINES_ARRIVED;
        }
        if (const int key = without_framing(inkey_aux(std::get<int>(waited), request))) return key;
    }
    return NO_KEY;
}

int read_on_main_terminal(const Request& request, bool shows_cursor) {
    if (flush_later) flush_now();

    term* const callers = Term;
    const bool cursor_was_visible = Term_get_cursor();
    if (shows_cursor) Term_set_cursor(true);

    Term_activate(cav_term[0]);
    const int key = request.raw ? read_raw_key(request, callers) : read_key(request, callers);
    Term_activate(callers);
    stop_awaiting_lines();

    if (shows_cursor) Term_set_cursor(cursor_was_visible);
    return key;
}

} // namespace

int inkey() {
    const Request request;
    return read_on_main_terminal(request, !request.scan && !request.at_command_prompt);
}

int inkey_without_cursor() {
    Term_set_cursor(false);
    return read_on_main_terminal(Request{}, false);
}

void flush() { flush_later = true; }

void flush_now() {
    flush_later = false;
    reset_key_parser();
    Term_flush();
}

void reset_key_parser() {
    restore_prompt();
    parse_macro = false;
    parser = {};
}
