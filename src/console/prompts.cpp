/*
 * Asks the player for a key, a line or an amount on the top row. Single-key questions go through
 * ask_key(), which repeats inkey() until its predicate takes the key. Text goes through
 * get_string() to the line editor, and c_get_quantity() parses what comes back. Both paths run
 * inside holding_back_requests() and clear the row before they leave it.
 */
#include "console/prompts.h"

#include "console/chat_channel.h"
#include "console/inkey.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "net/held_requests.h"
#include "term/saved_screens.h"

#include <algorithm>

namespace {

constexpr size_t QUESTION_SIZE = 78;
constexpr int QUANTITY_FIELD = 10;
constexpr int ALL_WITHOUT_MAXIMUM = 1'000'000'000;

/// Waits for a key that `accepts` takes.
int ask_key(std::string_view prompt, auto accepts) {
    return holding_back_requests(topline_icky, [&] {
        prompt_topline(prompt);
        int key = inkey();
        while (!accepts(key)) key = inkey();
        clear_topline();
        return key;
    });
}

int ask_any_key(std::string_view prompt) {
    return ask_key(prompt, [](int) { return true; });
}

std::string_view opening_chat_label() { return chat_mode == CHAT_MODE_FLOOR ? "\377yLevel: " : channel_label(); }

/// Reads 25, 1k5 or 2m25. None for a text that means all.
std::optional<int> parse_amount(std::string_view text) {
    const std::string_view whole = take_digits(text);
    const int unit = text.empty() ? 0 : to_lower(text.front());
    const size_t places = unit == 'k' ? 3 : unit == 'm' ? 6 : 0;

    text = skip(text, 1);
    std::string fraction(places ? take_digits(text) : "");
    // A letter with no digits on either side means all, so a lone "k" does too, while "k5" is 500.
    if (whole.empty() && fraction.empty() && is_letter(unit)) return std::nullopt;

    // Pads or cuts the fraction to the unit's places: "1k5" joins "1" and "500" to 1500, "2m25"
    // gives 2250000, and "1k2345" keeps only "234" and gives 1234.
    fraction.resize(places, '0');
    return leading_number(std::string(whole) + fraction);
}

} // namespace

std::optional<std::string> get_string(std::string_view prompt, int len, std::string_view initial) {
    const bool chat = prompt == CHAT_PROMPT;
    return holding_back_requests(topline_icky, [&]() -> std::optional<std::string> {
        const ScopedValue typing(inkey_msg, true);
        Term_erase(0, 0);
        put_str(chat ? opening_chat_label() : prompt, 0, 0);

        std::string text(initial);
        const bool accepted = askfor_aux(text, len, chat ? ASKFOR_CHAT : ASKFOR_PLAIN);
        // clear_topline() can leave the row as it is while a macro runs; after a chat line or a
        // cancelled edit it is blanked in any case.
        if (accepted && !chat) {
            clear_topline();
        } else {
            clear_topline_forced();
        }
        if (!accepted) return std::nullopt;
        return text;
    });
}

std::optional<int> get_com(std::string_view prompt) {
    const int key = ask_any_key(prompt);
    if (key == ESCAPE) return std::nullopt;
    return key;
}

bool get_check2(std::string_view prompt, bool default_yes) {
    const int key = to_lower(ask_any_key(strnfmt(QUESTION_SIZE, default_yes ? "%.70s [Y/n]" : "%.70s [y/N]", prompt)));
    // With yes as the default only 'n' and ESC refuse; otherwise only 'y' agrees. Enter thus gives
    // the default both ways.
    return default_yes ? key != 'n' && key != ESCAPE : key == 'y';
}

ThreeWay get_3way(std::string_view prompt, bool default_no) {
    const auto decides = [default_no](int key) {
        // Without a default, Enter and ESC are not taken and the question stays.
        return is_one_of(to_lower(key), "yan") || (default_no && (is_enter(key) || key == ESCAPE));
    };
    const int key = to_lower(ask_key(format(default_no ? "%.70s [y/a/N]" : "%.70s [y/a/n]", prompt), decides));
    return key == 'y' ? ANSWER_YES : key == 'a' ? ANSWER_ALL : ANSWER_NO;
}

int32_t c_get_quantity(std::optional<std::string_view> prompt, int32_t max) {
    const bool max_is_default = max < NO_MAXIMUM;
    // Negated in 64 bits, as the opposite of the lowest int32_t doesn't fit in 32. A max of -20
    // becomes 20, which is then filled in instead of 1.
    if (max_is_default) max = saturate(-int64_t{max});
    if (!prompt) inkey_letter_all = true;

    const std::string usual_prompt = format("Quantity (1-%d, 'a' or spacebar for all): ", max);
    const auto text =
        get_string(prompt.value_or(usual_prompt), QUANTITY_FIELD, std::to_string(max_is_default ? max : 1));
    if (!text) return 0;

    const auto amount = parse_amount(*text);
    if (max == NO_MAXIMUM) return amount.value_or(ALL_WITHOUT_MAXIMUM);
    // Too high an amount is cut to the maximum: 500 with a max of 99 gives 99.
    return std::min(amount.value_or(max), max);
}

int32_t get_quantity_or_all(std::string_view prompt, int32_t max) {
    inkey_letter_all = true;
    return c_get_quantity(prompt, max);
}
