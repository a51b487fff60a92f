/*
 * Runs a one-key menu: ask_list reads keys and hands them to ListMenu::take_key until an answer is
 * set or reading is cancelled, which leaves the choice empty. The screen beneath the list is held
 * while the list shows, and its presence is what marks the list as shown.
 */
#include "dialogs/list_prompt.h"

#include "console/alerts.h"
#include "console/print.h"
#include "core/numbers.h"
#include "core/text.h"
#include "model/options.h"
#include "net/dispatch.h"

std::optional<int> ask_list(ListPrompt prompt) {
    ListMenu menu(std::move(prompt));
    if (c_cfg.always_show_lists) menu.show_list();

    while (!menu.answered) {
        const std::optional<int> key = menu.prompt.read_key(menu.prompt.text);
        if (!key) break;
        menu.take_key(*key);
    }
    if (menu.list_shown()) menu.hide_list();
    return menu.choice;
}

void ListMenu::answer(std::optional<int> entry) {
    choice = entry;
    answered = true;
}

void ListMenu::show_list() {
    if (list_shown()) {
        // Goes back to the screen saved earlier without saving again, or the old list would become
        // part of it.
        Term_restore();
    } else {
        beneath_list.emplace();
    }
    prompt.draw();
}

void ListMenu::hide_list() {
    beneath_list.reset();
    if (prompt.replays_requests) Flush_queue();
}

void ListMenu::take_key(int key) {
    if (is_one_of(key, " *?")) return list_shown() ? hide_list() : show_list();
    // Comes before names and letters, so a menu can give any of those keys its own meaning.
    if (prompt.own_key && prompt.own_key(key, *this)) return;
    if (key == '@' && prompt.search) return ask_name(*prompt.search);
    if (const auto entry = lettered_entry(key, prompt.count)) return answer(entry);
    bell();
}

void ListMenu::ask_name(const NameSearch& search) {
    const auto typed = get_string(search.prompt, search.length, search.initial);
    // Cancelling the name ends the whole prompt, while an unknown name only rings the bell.
    if (!typed) return answer(std::nullopt);

    for (int i = 0; i < std::ssize(search.names); i++) {
        if (equal_ignoring_case(search.names[i], *typed)) return answer(search.first_entry + i);
    }
    bell();
}

// With 3 entries 'c' gives 2 and 'd' gives none.
std::optional<int> lettered_entry(int key, int count) {
    if (is_lower(key) && key - 'a' < count) return key - 'a';
    return std::nullopt;
}

void print_rows(int column, const std::vector<std::string>& rows) {
    int row = 1;
    for (const std::string& text : rows) {
        Term_erase(column, row);
        put_str(text, row++, column);
    }
}

void print_list(int column, std::string_view heading, std::vector<std::string> lines) {
    lines.emplace(lines.begin(), heading);
    lines.emplace_back();
    print_rows(column, lines);
}
