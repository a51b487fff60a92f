/*
 * Fills and drains the current terminal's key queue. Typed keys join at the back, pushed keys go
 * in front, and Term_inkey reads from the front, asking the front end for events while the queue
 * is empty.
 */
#include "term/keys.h"

#include "term/minimap.h"
#include "term/term.h"

#include <cstdint>

namespace {

constexpr size_t LONGEST_RECORDING = 159;

} // namespace

int Term_keypress(int key) {
    if (!Term) return 0;
    // Only the low byte counts, so 256 is refused like 0.
    if (!static_cast<uint8_t>(key)) return -1;
    Term->keys.push_back(key);
    return 0;
}

int Term_key_push(int key) {
    if (!static_cast<uint8_t>(key)) return -1;
    Term->keys.push_front(key);
    return 0;
}

int Term_key_push_buf(std::string_view keys) {
    // Pushed from last to first: for "ab", 'b' goes in before 'a', and 'a' is read first.
    for (auto key = keys.rbegin(); key != keys.rend(); key++) Term_key_push(*key);
    return 0;
}

int Term_inkey(bool wait, bool take) {
    if (Term_inkey_hook) return Term_inkey_hook(wait, take);

    if (!Term->never_bored) {
        Term_update_minimap();
        Term_xtra(TERM_XTRA_BORED, 0);
    }
    while (Term->keys.empty()) {
        Term_xtra(TERM_XTRA_EVENT, wait);
        if (!wait && Term->keys.empty()) return 0;
    }

    const int key = Term->keys.front();
    if (take) {
        Term->keys.pop_front();
        if (recording_macro && recorded_macro.size() < LONGEST_RECORDING) recorded_macro += static_cast<char>(key);
    }
    return key;
}

int Term_flush() {
    if (Term_inkey_hook) return Term_inkey_hook(false, false);
    Term_xtra(TERM_XTRA_FLUSH, 0);
    Term->keys.clear();
    return 0;
}
