/*
 * Replaces the paste codes in a chat line with item names, working from left to right. At each
 * position expand_paste_codes tries a pack or equipment code and then a stock code. The result
 * tells three cases apart: no code here, a code without a text, which is erased, and a code with
 * its text.
 */
#include "dialogs/chat_paste.h"

#include "core/text.h"
#include "model/items.h"
#include "model/store.h"

#include <optional>

// The server reads the text before a line's first colon as a recipient, unless that colon is doubled.

namespace {

constexpr std::string_view ITEM_CODE = R"(\\)";
constexpr std::string_view STOCK_CODE = R"(\\\)";
constexpr std::string_view PASTE_BEGIN = "\377s";
constexpr std::string_view PASTE_END = "\377-";
constexpr size_t MESSAGE_BYTES = 256;

struct Paste {
    size_t code_length;
    std::optional<std::string> text;
    bool is_stock = false;
};

int letter_behind(std::string_view code, std::string_view text) {
    return prefix(text, code) && text.size() > code.size() ? text[code.size()] : 0;
}

std::optional<int> slot_of_letter(int letter) {
    if (letter >= 'a' && letter < 'a' + INVEN_PACK) return letter - 'a';
    if (letter >= 'A' && letter < 'A' + INVEN_TOTAL - INVEN_WIELD) return INVEN_WIELD + letter - 'A';
    return std::nullopt;
}

// The line is counted with the code still in it. A line of 100 takes 154 more, since 100 + 154 + 1
// is below 256, but not 155.
bool is_within_message(std::string_view line, size_t added) { return line.size() + added + 1 < MESSAGE_BYTES; }

std::optional<Paste> item_paste(std::string_view line, size_t at) {
    const std::string_view before = line.substr(0, at);
    const auto slot = slot_of_letter(letter_behind(ITEM_CODE, line.substr(at)));
    // A third backslash in front marks a stock code. Without this test, one that stock_paste
    // turned down would be read as an item code from its second backslash on.
    if (!slot || before.ends_with('\\')) return std::nullopt;

    Paste paste{ITEM_CODE.size() + 1};
    if (is_within_message(line, inventory_name[*slot].size())) paste.text = pasted_item_name(*slot, before);
    return paste;
}

// A place that ends in the line's first colon has that colon doubled, so the server does not take
// the text before it for a recipient.
std::string store_introduction(std::string_view before) {
    const std::string where = store_paste_where();
    const bool ends_in_first_colon = !contains(before, ":") && where.find(':') == where.size() - 1;
    return where + (ends_in_first_colon ? ": " : " ");
}

std::optional<Paste> stock_paste(std::string_view line, size_t at, bool store_introduced) {
    // Without the code the letter is 0, which makes this negative and fails the range test below.
    const int on_page = letter_behind(STOCK_CODE, line.substr(at)) - 'a';
    if (on_page < 0 || on_page >= store_page_size()) return std::nullopt;

    Paste paste{.code_length = STOCK_CODE.size() + 1, .is_stock = true};
    const int entry = store_top + on_page;
    if (entry >= store.stock_num) return paste;

    const std::string item = store_paste_item(entry);
    if (is_within_message(line, store_paste_where().size() + item.size())) {
        paste.text = (store_introduced ? std::string(PASTE_BEGIN) : store_introduction(line.substr(0, at))) + item;
    }
    return paste;
}

// Two codes typed back to back come out with a space between them.
std::string behind_paste(std::string_view rest) {
    if (rest.empty()) return "";
    return std::string(PASTE_END) + (rest.starts_with('\\') ? " " : "") + std::string(rest);
}

} // namespace

std::string pasted_item_name(int slot, std::string_view before) {
    std::string name = inventory_name[slot];
    const size_t colon = name.find(':');
    if (colon != name.npos && !contains(before, ":")) name.insert(colon, ":");
    return std::string(PASTE_BEGIN) + name;
}

std::string expand_paste_codes(std::string line, size_t max_length) {
    bool store_introduced = false;
    for (size_t at = 0; at < line.size();) {
        auto paste = item_paste(line, at);
        if (!paste) paste = stock_paste(line, at, store_introduced);

        if (!paste) {
            at++;
        } else if (!paste->text || at + paste->text->size() > max_length) {
            // The position stays, because what followed the code has moved up to it.
            line.erase(at, paste->code_length);
        } else {
            line = cut(cut(line, at) + *paste->text + behind_paste(skip(line, at + paste->code_length)), max_length);
            // Passing over the inserted text keeps a name from being searched for codes itself.
            // The place is named only with the first stock item that goes in.
            at += paste->text->size();
            store_introduced |= paste->is_stock;
        }
    }
    return line;
}
