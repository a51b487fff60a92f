/*
 * Stores what the server tells about skills, spells and techniques, partly in the tables s_info
 * and spell_info and partly in the player record. Receive_skill_init fills the description of a
 * skill, and Receive_skill_info later adds the player's standing in it. Nothing is drawn here:
 * changes to standing or points only set redraw_skills.
 */
#include "receive/skills.h"

#include "core/features.h"
#include "core/numbers.h"
#include "model/player.h"
#include "model/skills.h"
#include "model/spells.h"
#include "net/codec.h"
#include "net/connection.h"

#include <array>
#include <cstdint>
#include <string>

int Receive_skill_init() {
    uint8_t code;
    int16_t index;
    skill_type skill;
    PacketReader packet(rbuf);
    packet.read("%c%hd%hd%hd%hd%d%c", code, index, skill.father, skill.order, skill.action_mkey, skill.flags1,
                skill.tval);
    if (!packet.read("%S%S%S", skill.name, skill.desc, skill.action_desc)) return packet.status();

    // An index outside the table is ignored but still returns 1, because the packet itself was
    // read correctly.
    if (has_index(s_info, index)) s_info[index] = skill;
    return 1;
}

int Receive_skill_info() {
    uint8_t code, flags;
    int32_t index, value, mod, dev, mkey;
    PacketReader packet(rbuf);
    packet.read("%c%d%d%d%d", code, index, value, mod, dev);
    if (server_has(feature::skill_flags)) {
        packet.read("%c%d", flags, mkey);
    } else {
        // Servers without the flags byte send two separate switches around mkey. They are folded
        // into the same bits, so the code below sees one form.
        bool hidden = false, dummy = false;
        packet.read("%d%d%d", hidden, mkey, dummy);
        flags = (hidden ? SKF1_HIDDEN : 0) | (dummy ? SKF1_DUMMY : 0);
    }
    if (!packet.ok()) return packet.status();
    if (!has_index(s_info, index)) return 1;

    skill_player& standing = p_ptr->s_info[index];
    standing.value = value;
    standing.mod = mod;
    standing.flags1 = flags;
    // Any other value leaves the branch as the player has folded it.
    if (dev == 0 || dev == 1 || !server_has(feature::kept_skill_folds)) standing.dev = dev;
    // This key lives in the shared table and not in the player's standing, so it replaces the one
    // that Receive_skill_init stored.
    s_info[index].action_mkey = mkey;
    redraw_skills = true;
    return 1;
}

int Receive_skill_points() {
    uint8_t code;
    int32_t points;
    if (int status = Packet_scanf(rbuf, "%c%d", code, points); status <= 0) return status;

    p_ptr->skill_points = points;
    redraw_skills = true;
    return 1;
}

int Receive_spell_info() {
    uint8_t code;
    std::array<int32_t, 3> powers;
    uint16_t realm, book, line;
    std::string text;
    PacketReader packet(rbuf);
    packet.read("%c%d%d%d", code, powers[0], powers[1], powers[2]);
    if (!packet.read("%hu%hu%hu%s", realm, book, line, text)) return packet.status();

    // Stored before the position is checked, so the powers are updated even when the text has no
    // place in the table.
    p_ptr->innate_spells = powers;
    // Each test guards the subscript used in the next one, so their order must stay.
    if (has_index(spell_info, realm) && has_index(spell_info[realm], book) &&
        has_index(spell_info[realm][book], line)) {
        spell_info[realm][book][line] = text;
    }
    return 1;
}

int Receive_technique_info() {
    uint8_t code;
    int32_t melee, ranged;
    if (int status = Packet_scanf(rbuf, "%c%d%d", code, melee, ranged); status <= 0) return status;

    p_ptr->melee_techniques = melee;
    p_ptr->ranged_techniques = ranged;
    return 1;
}
