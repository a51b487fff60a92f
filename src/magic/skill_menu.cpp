/*
 * Lets the player choose a skill to activate from a list shown in batches.
 * do_cmd_activate_skill_aux gathers the skills with activable_skills and runs a SkillMenu over
 * them while requests are held back. ask_list drives the menu: it reads through read_menu_key, and
 * take_key handles scrolling, choosing by letter and the '@' search. `start` marks the batch in
 * view, and the prompt, the list and the letters are all worked out from it. The answer is an
 * index into s_info, not the number of the action.
 */
#include "magic/skill_menu.h"

#include "console/inkey.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "dialogs/list_prompt.h"
#include "dialogs/shared_keys.h"
#include "model/player.h"
#include "model/skills.h"
#include "net/held_requests.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Small enough for the letters 'a' to 't' to cover a full batch.
constexpr int BATCH_SIZE = 20;

/// The first skill of each action that the player has any value in.
std::vector<int> activable_skills() {
    std::vector<int> skills;
    for (int skill = 1; skill < MAX_SKILLS; skill++) {
        const int mkey = s_info[skill].action_mkey;
        const auto has_this_action = [mkey](int other) { return s_info[other].action_mkey == mkey; };
        // An mkey of 0 means that the skill has no action. Several skills may share one action,
        // and only the first of them is kept, so that no action is listed twice.
        if (mkey && p_ptr->s_info[skill].value && std::ranges::none_of(skills, has_this_action)) {
            skills.push_back(skill);
        }
    }
    return skills;
}

/// By the description of its action or the number of its key.
std::optional<int> skill_with_action(std::string_view text) {
    const int mkey = leading_number(text);
    for (int skill = 1; skill < MAX_SKILLS; skill++) {
        const skill_type& info = s_info[skill];
        // The guards keep an empty text from matching skills without a description, and a number
        // of 0 from matching skills without an action.
        const bool matches = (!text.empty() && info.action_desc == text) || (mkey && info.action_mkey == mkey);
        // Asks for at least SKILL_STEP, whereas activable_skills is content with any value but 0.
        // A match that falls short does not end the search, as a later skill may share the action.
        if (matches && p_ptr->s_info[skill].value >= SKILL_STEP) return skill;
    }
    return std::nullopt;
}

/// Unlike get_com, this keeps the top line from one key to the next.
std::optional<int> read_menu_key(std::string_view prompt) {
    prompt_topline(prompt);
    const int key = inkey();
    if (key == ESCAPE) return std::nullopt;
    return key;
}

class SkillMenu {
public:
    explicit SkillMenu(std::vector<int> skills) : skills(std::move(skills)) {}

    std::optional<int> ask() {
        return ask_list({.text = prompt(),
                         .draw = [this] { print_skill_batch(); },
                         .own_key = [this](int key, ListMenu& menu) { return take_key(key, menu); },
                         .replays_requests = false,
                         .read_key = read_menu_key});
    }

private:
    // The last batch may be short: with 45 skills and `start` at 40 it holds 5.
    int batch_size() const { return std::min<int>(std::ssize(skills) - start, BATCH_SIZE); }

    std::string prompt() const {
        return format("Select a skill (a-%c), * to list, @ to select by name/No., +/- to scroll:",
                      last_letter(batch_size()));
    }

    void print_skill_batch() const {
        std::vector<std::string> lines;
        for (int place = 0; place < batch_size(); place++) {
            // Letters begin at 'a' again in each batch, while the number beside them is the key of
            // the action, which '@' accepts.
            const skill_type& skill = s_info[skills[start + place]];
            lines.push_back(format("  %c-%3d) %-30s", 'a' + place, skill.action_mkey, skill.action_desc));
        }
        print_list(LIST_COLUMN, format("         %-31s", "Name"), lines);
    }

    void scroll(int distance, ListMenu& menu) {
        // A step past either end is ignored, which keeps `start` a valid index. With 45 skills it
        // can be 0, 20 or 40; '+' at 40 would give 60 and does nothing.
        if (!has_index(skills, start + distance)) return;

        start += distance;
        // The last letter in the prompt depends on the size of the batch, so the text is rebuilt
        // after `start` has moved.
        menu.set_text(prompt());
        if (menu.list_shown()) menu.show_list();
    }

    static void ask_action(ListMenu& menu) {
        const auto text = get_string("Skill action? ", MAX_SHORT_TEXT, "Cast a spell");
        // Cancelling the text closes the whole menu without a choice, whereas a text that matches
        // nothing leaves the menu open.
        if (!text) return menu.answer(std::nullopt);
        if (const auto skill = skill_with_action(*text)) menu.answer(skill);
    }

    bool take_key(int key, ListMenu& menu) {
        if (screenshot_key(key)) return true;

        // Counts from the start of the batch: 'c' with `start` at 20 gives 22. Capitals count as
        // small letters.
        const int position = start + to_lower(key) - 'a';
        if (key == '+' || key == '-') {
            scroll(key == '+' ? BATCH_SIZE : -BATCH_SIZE, menu);
        } else if (key == '@') {
            ask_action(menu);
        } else if (has_index(skills, position)) {
            menu.answer(skills[position]);
        } else {
            return false;
        }
        return true;
    }

    std::vector<int> skills;
    int start = 0;
};

} // namespace

std::optional<int> do_cmd_activate_skill_aux() {
    const std::vector<int> skills = activable_skills();
    if (skills.empty()) {
        c_msg_print("You don't have any activable skills.");
        return std::nullopt;
    }

    return holding_back_requests(topline_icky, [&] {
        const auto skill = SkillMenu(skills).ask();
        // read_menu_key leaves the prompt on the top line, so it is cleared here, whether or not a
        // skill was chosen.
        clear_topline();
        return skill;
    });
}
