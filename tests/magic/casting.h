// A player with skills to activate.
#pragma once

#include "magic/activation.h"
#include "model/options.h"
#include "model/player.h"
#include "support/rig.h"

// The book, spell, item and aux fields are 16 bits wide; a different width would shift the bytes
// after it. A book of -1 means that no item was chosen.
inline std::string activation(int mkey, int book, int spell, int dir = 0, int item = 0, int aux = 0) {
    return packet(PKT_ACTIVATE_SKILL, mkey, i16{book}, i16{spell}, dir, i16{item}, i16{aux});
}

/// Keys to type, and what they must send.
struct Casting {
    std::string_view keys;
    std::string sent;
};

class Caster : public Playing {
protected:
    // Lists start closed, so that a test opens them with * itself.
    Caster() { c_cfg.always_show_lists = false; }

    static void learn(int skill, int mkey, uint32_t flags = SKF1_HARDCODED_MENU, int tval = 0) {
        s_info[skill] = {.action_desc = "Action " + std::to_string(skill),
                         .action_mkey = static_cast<int16_t>(mkey),
                         .flags1 = flags,
                         .tval = static_cast<uint8_t>(tval)};
        // One whole point, the least that makes a skill's action available.
        p_ptr->s_info[skill].value = 1000;
    }

    /// Activates skill 1.
    void activate(int item = -1) {
        // The item is captured by value, so it stays valid even if the activation outlives this
        // call.
        start([item] { do_activate_skill(1, item); });
    }

    /// Each case activates skill 1 anew, and its keys must see the activation through.
    void expect_castings(std::initializer_list<Casting> cases, int item = -1) {
        for (const Casting& casting : cases) {
            SCOPED_TRACE(testing::PrintToString(casting.keys));
            activate(item);
            type(casting.keys);
            // A prompt left open would swallow the keys of the next case, so the remaining cases
            // are given up and the screen is printed.
            ASSERT_FALSE(waiting()) << screen();
            EXPECT_EQ(server.received(), casting.sent);
        }
    }

    // The column is capped at the row's length because substr throws beyond it; a shorter row
    // gives an empty string.
    std::string row_from(int column, int y) const { return row(y).substr(std::min<size_t>(column, row(y).size())); }
};
