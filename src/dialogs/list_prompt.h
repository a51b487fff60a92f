// The one-key prompt of every class menu: a letter chooses from a list that the player may show or hide.
#pragma once

#include "console/prompts.h"
#include "core/text.h"
#include "term/saved_screens.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What '@' offers: choosing an entry by its name, in any case.
struct NameSearch {
    std::string_view prompt;
    std::vector<std::string_view> names;
    int first_entry = 0; // the one that names[0] belongs to
    std::string_view initial = "";
    int length = MAX_SHORT_TEXT;
};

class ListMenu;

struct ListPrompt {
    std::string text;
    int count = 0; // how many entries the letters from 'a' choose
    std::function<void()> draw;
    std::optional<NameSearch> search = std::nullopt;

    /// Sees every key but ESC and those that toggle the list; true when it has dealt with the key.
    std::function<bool(int key, ListMenu& menu)> own_key = nullptr;

    /// Taking the list away replays the requests that were held back while it was shown.
    bool replays_requests = true;

    std::optional<int> (*read_key)(std::string_view text) = get_com;
};

/// The chosen entry, or none.
std::optional<int> ask_list(ListPrompt prompt);

/// A prompt that is being asked, as its own keys see it.
class ListMenu {
public:
    /// Ends the prompt.
    void answer(std::optional<int> entry);

    void set_text(std::string text) { prompt.text = std::move(text); }
    bool list_shown() const { return beneath_list.has_value(); }

    /// Draws the list afresh.
    void show_list();

private:
    friend std::optional<int> ask_list(ListPrompt prompt);

    explicit ListMenu(ListPrompt prompt) : prompt(std::move(prompt)) {}
    void hide_list();
    void take_key(int key);
    void ask_name(const NameSearch& search);

    ListPrompt prompt;
    std::optional<SavedScreen> beneath_list;
    bool answered = false;
    std::optional<int> choice;
};

/// The letter of the last of `count` entries.
constexpr int last_letter(size_t count) { return 'a' + static_cast<int>(count) - 1; }

/// The entry that a lower-case letter names among `count`.
std::optional<int> lettered_entry(int key, int count);

/// Where the narrow lists begin.
constexpr int LIST_COLUMN = 20;

/// Draws rows from row 1 down, each in place of what lay from `column` on.
void print_rows(int column, const std::vector<std::string>& rows);

/// The same for a heading, the lines and an empty row that sets them off from the map.
void print_list(int column, std::string_view heading, std::vector<std::string> lines);
