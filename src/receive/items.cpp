#include "receive/items.h"

#include "core/colours.h"
#include "core/features.h"
#include "dialogs/inscribing.h"
#include "model/items.h"
#include "model/player.h"
#include "model/windows.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/senders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, INVEN_TOTAL - INVEN_WIELD> EMPTY_SLOT_NAMES{
    "(weapon)",      "(weapon / shield)", "(shooter)", "(ring)",   "(ring)",  "(amulet)", "(light source)",
    "(body armour)", "(cloak)",           "(hat)",     "(gloves)", "(boots)", "(quiver)", "(tool)"};

/// A slot letter that cannot be means that the stream has been misread. Reporting the packet as incomplete after
/// consuming it makes the dispatcher drop the bytes behind it.
constexpr int OUT_OF_STEP = 0;

/// The character's body cannot hold a weapon.
bool equip_no_weapon = false;

struct SlotPacket {
    uint8_t letter = 0;
    object_type item{};
    std::string name;
};

int read_slot(SlotPacket& slot) {
    uint8_t code = 0;
    object_type& item = slot.item;
    PacketReader packet(rbuf);
    packet.read("%c%c%c%hu%hd%c%c%hd", code, slot.letter, item.attr, item.weight, item.number, item.tval, item.sval,
                item.pval);
    if (server_has(feature::artifact_numbers)) packet.read("%hd", item.name1);
    if (code == PKT_INVEN_WIDE) {
        for (auto extra : OBJECT_EXTRAS) packet.read("%c", item.*extra);
    } else if (server_has(feature::item_directions)) {
        packet.read("%c", item.uses_dir);
    }
    packet.read(server_has(feature::long_item_names) ? "%I" : "%s", slot.name);
    return packet.status();
}

/// The mark is followed by one byte that holds the inscription's length plus one; neither is part of the name.
void take_inscription_mark(int slot) {
    std::string& name = inventory_name[slot];
    const size_t mark = name.find(MARK_INSCRIPTION);
    inventory_inscription[slot] = mark == name.npos ? 0 : mark;
    if (mark == name.npos) return;

    inventory_inscription_len[slot] = mark + 1 < name.size() ? static_cast<uint8_t>(name[mark + 1]) - 1 : 0;
    name.erase(mark, 2);
}

std::string_view empty_slot_name(int slot) {
    return slot == INVEN_ARM && equip_no_weapon ? "(shield)" : EMPTY_SLOT_NAMES[slot - INVEN_WIELD];
}

} // namespace

int Receive_inven() {
    SlotPacket sent;
    if (int status = read_slot(sent); status <= 0) return status;
    const int slot = sent.letter - 'a';
    if (slot < 0 || slot > INVEN_PACK) return OUT_OF_STEP;

    inventory[slot] = sent.item;
    inventory_name[slot] = sent.name;
    take_inscription_mark(slot);
    p_ptr->window |= PW_INVEN;
    return 1;
}

int Receive_inven_wide() { return Receive_inven(); }

int Receive_equip() {
    SlotPacket sent;
    if (int status = read_slot(sent); status <= 0) return status;
    const int slot = INVEN_WIELD + sent.letter - 'a';
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL) return OUT_OF_STEP;

    if (slot == INVEN_WIELD) equip_no_weapon = sent.name == "(unavailable)";
    inventory[slot] = sent.item;
    inventory_name[slot] = sent.name == "(nothing)" ? empty_slot_name(slot) : sent.name;
    p_ptr->window |= PW_EQUIP;
    return 1;
}

int Receive_apply_auto_insc() {
    uint8_t code, slot;
    if (int status = Packet_scanf(rbuf, "%c%c", code, slot); status <= 0) return status;

    apply_auto_inscriptions(slot, false);
    return 1;
}

int Receive_inventory_revision() {
    uint8_t code;
    int32_t revision;
    if (int status = Packet_scanf(rbuf, "%c%d", code, revision); status <= 0) return status;

    p_ptr->inventory_revision = revision;
    Send_inventory_revision(revision);
    return 1;
}

/// It names the class of what lies underfoot, for which the client has no use.
int Receive_floor() {
    uint8_t code, tval;
    return std::min(Packet_scanf(rbuf, "%c%c", code, tval), 1);
}
