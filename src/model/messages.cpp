/*
 * Keeps the message history in three independent rings with the same limits and looks messages up
 * by age. Adding one reuses a recent equal text or stores a new one, puts a pointer to it in
 * front, drops what no longer fits and flags the ring's window for redrawing. No circular buffer
 * exists: positions that only grow stand for it, and arithmetic on them tells which texts have
 * been overwritten.
 */
#include "model/messages.h"

#include "core/colours.h"
#include "core/numbers.h"
#include "core/text.h"
#include "model/player.h"
#include "model/windows.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace {

// 16383 characters, which with the extra byte counted in store() fill a quarter of the ring.
// Anything longer is dropped whole.
constexpr size_t LONGEST_MESSAGE = MSG_RING_BYTES / 4 - 1;
constexpr int FARTHEST_REPEAT = 128;

/// Keeps as many messages as fit into MSG_RING_SLOTS slots and a circular text of MSG_RING_BYTES.
class MessageRing {
public:
    explicit MessageRing(uint32_t view) : view(view) {}

    int size() const { return static_cast<int>(slots.size()); }

    std::string_view at(int age) const { return has_index(slots, age) ? slots[age]->text : std::string_view(); }

    // Compares pointers, not characters, and checks no range, so both ages must be held by the
    // ring.
    bool share_text(int age, int other_age) const { return slots[age] == slots[other_age]; }

    void add(std::string_view text) {
        if (text.size() > LONGEST_MESSAGE) return;

        StoredText* stored = find_repeat(text);
        if (!stored) stored = store(text);
        stored->last_use = ++added;
        slots.push_front(stored);
        keep_newest(MSG_RING_SLOTS - 1);
        p_ptr->window |= view;
    }

private:
    struct StoredText {
        std::string text;
        int64_t position;     // counts on through every lap of the ring
        int64_t last_use = 0; // the number of the newest message that has this text
    };

    /// Only recent text is shared, since a message goes when its text is overwritten.
    StoredText* find_repeat(std::string_view text) const {
        // Only the newest quarter is searched: 10 of 40 messages, none while there are fewer than
        // 4, and at most 128. Text more than half a ring old is stored afresh.
        for (int age = 0; age < std::min(size() / 4, FARTHEST_REPEAT); age++) {
            if (head - slots[age]->position <= MSG_RING_BYTES / 2 && slots[age]->text == text) return slots[age];
        }
        return nullptr;
    }

    StoredText* store(std::string_view text) {
        const int64_t length = std::ssize(text) + 1;
        const int64_t left_in_lap = MSG_RING_BYTES - head % MSG_RING_BYTES;
        // A text is never split across laps. At head 65530, 6 bytes are left; five characters and
        // the extra byte would use them all, so head moves on to 65536.
        if (length >= left_in_lap) head += left_in_lap;

        while (!texts.empty() && texts.front().position + MSG_RING_BYTES < head + length) {
            // Drops the last message that uses the doomed text, and everything older. If 10 were
            // added and number 4 used it last, the newest 6 stay. This must precede pop_front, or
            // slots would keep dangling pointers.
            keep_newest(added - texts.front().last_use);
            texts.pop_front();
        }
        texts.push_back({std::string(text), head});
        head += length;
        return &texts.back();
    }

    void keep_newest(int64_t count) {
        // The test matters, because resize to a larger count would append null pointers.
        if (size() > count) slots.resize(count);
    }

    uint32_t view;
    // Must stay a deque or another container with stable elements: slots points into it while
    // texts are added and removed at the ends.
    std::deque<StoredText> texts;  // the oldest first
    std::deque<StoredText*> slots; // the newest first
    int64_t head = 0;
    int64_t added = 0;
};

MessageRing all_messages(PW_MSG_ALL);
MessageRing chat_messages(PW_MSG_CHAT);
MessageRing other_messages(PW_MSG_NOCHAT);

} // namespace

void c_message_add(std::string_view text) { all_messages.add(text); }
void c_message_add_chat(std::string_view text) { chat_messages.add(text); }
void c_message_add_msgnochat(std::string_view text) { other_messages.add(text); }

int message_num() { return all_messages.size(); }
int message_num_chat() { return chat_messages.size(); }
int message_num_msgnochat() { return other_messages.size(); }

std::string_view message_str(int age) { return all_messages.at(age); }
std::string_view message_str_chat(int age) { return chat_messages.at(age); }
std::string_view message_str_msgnochat(int age) { return other_messages.at(age); }

std::vector<RecalledMessage> recall_messages(MessageSelection selection) {
    std::vector<RecalledMessage> recalled;
    int newer_age = 0;
    for (int age = 0; age < all_messages.size(); age++) {
        const std::string_view text = all_messages.at(age);
        const bool chat_line = text.starts_with(MARK_CHAT_LINE);
        if (selection == CHAT_LINES ? !chat_line : is_interface_noise(text)) continue;

        // Compared with the last message listed, not its neighbour in the ring, so skipped lines
        // do not break a run of repeats. Equal texts that were stored separately do not count.
        const bool repeats = !recalled.empty() && all_messages.share_text(age, newer_age);
        recalled.push_back({std::string(without_leading(text, MARK_CHAT_LINE)), repeats});
        newer_age = age;
    }
    return recalled;
}

bool is_interface_noise(std::string_view text) {
    return contains(text, "Target selected.") || contains(text, "Map sector ");
}
