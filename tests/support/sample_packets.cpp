/*
 * Builds byte strings in the server's wire format, one string per packet, and groups them by what
 * they do to the client. Small helpers encode runs of numbers and whole items; the group functions
 * list their packets in the order in which they are to arrive. every_packet() chains the groups,
 * and joined() turns such a list into one stream. The order matters across the groups too: what
 * opens something comes before what fills it, and the questions that stay open come last.
 */
#include "support/sample_packets.h"

#include "model/items.h"
#include "model/skills.h"
#include "model/store.h"
#include "net/packet_codes.h"
#include "net/transfers.h"
#include "support/wire.h"

namespace {

void append(Packets& packets, const Packets& more) { packets.insert(packets.end(), more.begin(), more.end()); }

// Encodes a run of 16-bit fields without a packet code, for use inside a raw field: {70, 150, 30,
// 50} gives four fields in that order. longs() does the same with 32-bit fields.
std::string shorts(std::initializer_list<int> numbers) {
    std::string bytes;
    for (int number : numbers) bytes += wire_form(i16{number});
    return bytes;
}

std::string longs(std::initializer_list<int> numbers) {
    std::string bytes;
    for (int number : numbers) bytes += wire_form(i32{number});
    return bytes;
}

std::string item(PacketCode code, char letter, int tval, int sval, std::string_view name) {
    // The count comes first and the byte second: a wide item ends in as many bytes of value 1 as
    // OBJECT_EXTRAS has entries, any other item in a single one. A new entry in OBJECT_EXTRAS thus
    // lengthens the sample by itself.
    const std::string tail(code == PKT_INVEN_WIDE ? OBJECT_EXTRAS.size() : 1, 1);
    return packet(code, letter, 1, i16{30}, i16{3}, tval, sval, i16{2}, i16{0}, raw{tail}, name);
}

// The pack letters run from a to i without a gap, so an item added in the middle shifts the
// letters of those behind it.
Packets belongings() {
    return {
        item(PKT_INVEN, 'a', TV_SCHOOL_BOOK, 0, "a Primer"),
        item(PKT_INVEN_WIDE, 'b', TV_SCHOOL_BOOK, 1, "a Tome"),
        item(PKT_INVEN, 'c', TV_FIRST_REALM_BOOK + 1, 0, "a Psalter"),
        item(PKT_INVEN, 'd', TV_POTION, 1, "3 Potions {\373\004@q1}"),
        item(PKT_INVEN, 'e', TV_SCROLL, 1, "3 Scrolls"),
        item(PKT_INVEN, 'f', TV_WAND, 1, "3 Wands"),
        item(PKT_INVEN, 'g', TV_TRAP_KIT, 1, "3 Kits"),
        item(PKT_INVEN, 'h', TV_SHOT, 1, "3 Shots"),
        item(PKT_INVEN, 'i', TV_ROD, 1, "3 Rods"),
        item(PKT_EQUIP, 'a', TV_FIRST_MELEE_WEAPON, 1, "a Club"),
        item(PKT_EQUIP, 'g', TV_LITE, 1, "a Lantern"),
        packet(PKT_AUTOINSCRIBE, 3),
        packet(PKT_INVENTORY_REVISION, i32{7}),
        packet(PKT_FLOOR, TV_GOLD),
    };
}

Packets skills() {
    // Each row becomes one skill with its action key and flags. The rows are numbered from 1 in
    // this order, so inserting one renumbers the skills after it.
    constexpr std::pair<int, uint32_t> actions[] = {
        {MKEY_SCHOOL_SPELL, 0},
        {MKEY_MIMIC_POWER, SKF1_HARDCODED_MENU},
        {MKEY_MELEE_TECHNIQUE, SKF1_HARDCODED_MENU},
        {MKEY_RANGED_TECHNIQUE, SKF1_HARDCODED_MENU},
        {MKEY_TRAP_KIT, SKF1_HARDCODED_MENU},
        {MKEY_RUNECRAFT, SKF1_HARDCODED_MENU},
        {MKEY_COMBAT_STANCE, SKF1_HARDCODED_MENU},
        {MKEY_BREATH, SKF1_HARDCODED_MENU},
        {20, SKF1_REALM_BOOK},
        {21, SKF1_NEEDS_ITEM | SKF1_NEEDS_DIRECTION},
    };

    Packets packets{packet(PKT_SKILL_POINTS, i32{5}), packet(PKT_TECHNIQUE_INFO, i32{0xFFF}, i32{0x1F}),
                    packet(PKT_SPELL_INFO, raw{longs({-1, 0xF0F0, 0xFF})}, raw{shorts({1, 2, 0})}, "Bless")};
    for (int index = 1; auto [mkey, flags] : actions) {
        // The second number is index / 2 - 1 in whole numbers: -1 for skill 1, 0 for skills 2 and
        // 3, 1 for skills 4 and 5, and 4 for skill 10.
        packets.push_back(packet(PKT_SKILL_INIT, raw{shorts({index, index / 2 - 1, index, mkey})}, i32{flags},
                                 TV_FIRST_REALM_BOOK + 1, "Art", "", "Do"));
        // The index goes up only here, after PKT_SKILL_INIT has used it, so both packets of a row
        // carry the same number. Moving the increment or swapping the two packets would pair them
        // wrongly.
        packets.push_back(packet(PKT_SKILL_MOD, raw{longs({index++, 20000, 500, 1})}, 0, i32{mkey}));
    }
    // These five numbers lie beyond the ten skills above and get a PKT_SKILL_MOD alone, with 30000
    // in place of 20000.
    for (int school_or_rune : {48, 50, 56, 96, 97})
        packets.push_back(packet(PKT_SKILL_MOD, raw{longs({school_or_rune, 30000, 500, 1})}, 0, i32{0}));
    return packets;
}

} // namespace

Packets character_packets() {
    // In the raw fields std::string(19, 1) means nineteen bytes of value 1, and std::string(12, 0)
    // twelve zero bytes, not digits as text.
    Packets packets{
        packet(PKT_CHAR_INFO, raw{shorts({1, 0, 0, 1, 0})}, "Bob"),
        packet(PKT_TITLE, "Rookie"),
        packet(PKT_VARIOUS, raw{shorts({70, 150, 30, 50})}, "Player"),
        packet(PKT_HISTORY, i16{0}, "You are an only child."),
        packet(PKT_STAT, 1, raw{shorts({18, 17, 14, 18})}),
        packet(PKT_EXPERIENCE, raw{shorts({12, 12, 12})}, raw{longs({900, 850, 1000, 800})}),
        packet(PKT_HP, i16{90}, i16{75}),
        packet(PKT_SP, i16{40}, i16{33}),
        packet(PKT_STAMINA, i16{10}, i16{9}),
        packet(PKT_SANITY, 5, "Sound"),
        packet(PKT_AC, i16{8}, i16{3}),
        packet(PKT_GOLD, i32{4321}, i32{99}),
        packet(PKT_PLUSSES, raw{shorts({1, 2, 3, 4, 5, 6})}),
        packet(PKT_SKILLS, raw{shorts({60, 50, 40, 3, 20, 25, 30, 35, 2, 1, 1, 3})}),
        packet(PKT_BONI_COL, 0, raw{std::string(19, 1)}, raw{std::string(13, 0x15)}, 1, '|'),
        packet(PKT_ENCUMBERMENT, 1, raw{std::string(12, 0)}),
        packet(PKT_BPR, 2, 1),
        packet(PKT_ACCOUNT_INFO, i16{1}),
    };
    // The items come before the skills, so the books and devices are already in the pack when the
    // skills that use them arrive.
    append(packets, belongings());
    append(packets, skills());
    return packets;
}

Packets world_packets() {
    // The name Bob in the chat line and in the guild is the one that character_packets() gives in
    // PKT_CHAR_INFO.
    return {
        packet(PKT_DEPTH, raw{shorts({32, 32, 0})}, 1, 1, 13, "Town"),
        packet(PKT_LINE_INFO, i16{9}, 0, 0xFF, 0, 13, '#', 2, '.', 0xFF, 1, 65, 0, 0),
        packet(PKT_CHAR, 20, 9, 1, '@'),
        packet(PKT_FLUSH),
        packet(PKT_FOOD, i16{900}),
        packet(PKT_BLIND, 1),
        packet(PKT_CONFUSED, 1),
        packet(PKT_FEAR, 1),
        packet(PKT_POISON, 1),
        packet(PKT_STUDY, 1),
        packet(PKT_STATE, raw{shorts({0, 1, 0})}),
        packet(PKT_SPEED, i16{5}),
        packet(PKT_CUT, i16{30}),
        packet(PKT_STUN, i16{10}),
        packet(PKT_AFK, 1),
        packet(PKT_EXTRA_STATUS, "Ready"),
        packet(PKT_MONSTER_HEALTH, 6, 4),
        packet(PKT_MESSAGE, "\375\377s[Cid] Hello, Bob."),
        packet(PKT_UNIQUE_MONSTER, i32{3}, i32{1}, "Old Grey"),
        packet(PKT_PARTY, "Friends", "2 members", "Cid"),
        packet(PKT_PARTY_STATS, i32{0}, i32{1}, "Cid", raw{longs({9, 20, 30, 4, 5})}),
        packet(PKT_GUILD, "Smiths", "5 members", "Bob"),
        packet(PKT_GUILD_CONFIG, raw{longs({1, 3, 10, 1, 31, 30, 5})}, "Cid"),
        packet(PKT_WEATHER, raw{longs({1, 1, 2, 5, 3, 0, 0, 1})}, raw{longs({0, 10, 5, 50, 15, 70, 20, 10})}),
        packet(PKT_SOUND, raw{longs({1, 2, 0, 100, 0})}),
        packet(PKT_MUSIC, 1, 2),
        packet(PKT_SFX_AMBIENT, i32{1}),
        packet(PKT_SFX_VOLUME, 50, 50),
        packet(PKT_BEEP),
        packet(PKT_WARNING_BEEP),
        packet(PKT_PING, 0, raw{longs({1, 2, 3})}, "there?"),
        packet(PKT_KEEPALIVE),
        packet(PKT_END),
    };
}

Packets download_packets(std::string_view name, std::string_view content) {
    // The four steps of one transfer share the number 1. The whole content travels in a single
    // data packet behind a 16-bit length, so it has to fit that length; the script in
    // every_packet() counts 25 bytes.
    return {
        packet(PKT_FILE, PKT_FILE_CHECK, i16{1}, name),
        packet(PKT_FILE, PKT_FILE_INIT, i16{1}, name),
        packet(PKT_FILE, PKT_FILE_DATA, i16{1}, i16{std::ssize(content)}, raw{content}),
        packet(PKT_FILE, PKT_FILE_END, i16{1}),
    };
}

Packets store_packets() {
    const auto button = [](int slot, int bact, char letter, int flags) {
        // The slot is sent twice, once as it is and once plus 1 as a 16-bit field, so the button
        // in slot 3 carries 3 and 4.
        return packet(PKT_STORE_ACTION, slot, i16{bact}, i16{slot + 1}, "Trade", 1, letter, i16{5}, flags);
    };
    // Three buttons use the store's named actions without flags. The fourth sets all three ASK
    // flags together, which covers the questions a store action can ask for. PKT_STORE_SPECIAL_CLR
    // names 18 and 19 and comes before the text and the character placed at 18.
    return {
        packet(PKT_STORE, 0, 1, i16{10}, i16{5}, i32{20}, "5 Loaves", TV_FOOD, 1, i16{0}),
        packet(PKT_STORE_INFO, i16{1}, "Grocer", "Dora", i16{14}, i32{5000}, 7, '1'),
        packet(PKT_STORE_WIDE, 1, 1, i16{30}, i16{1}, i32{90}, "a Tome", TV_SCHOOL_BOOK, 1, i16{0}, raw{"123456789"}),
        button(0, STORE_BACT_PURCHASE, 'p', 0),
        button(1, STORE_BACT_SELL, 's', 0),
        button(2, STORE_BACT_EXAMINE, 'x', 0),
        button(3, 9, 'r', STORE_ACTION_ASK_STOCK | STORE_ACTION_ASK_ITEM | STORE_ACTION_ASK_GOLD),
        packet(PKT_STORE_SPECIAL_CLR, 18, 19),
        packet(PKT_STORE_SPECIAL_STR, 18, 2, 1, "Sale!"),
        packet(PKT_STORE_SPECIAL_CHAR, 18, 9, 4, '*'),
    };
}

Packets listing_packets() {
    // PKT_SPECIAL_OTHER has to go first, as it opens the listing; the two lines then follow with
    // the numbers -1 and 0.
    return {
        packet(PKT_SPECIAL_OTHER),
        packet(PKT_SPECIAL_LINE, i32{60}, i32{-1}, 1, "Deeds"),
        packet(PKT_SPECIAL_LINE, i32{60}, i32{0}, 1, "Slew a rat"),
    };
}

Packets question_packets() {
    // The three requests carry the numbers 1, 2 and 3, and PKT_REQUEST_CFR in every_packet() has
    // 4, so an answer can be matched to its question.
    return {
        packet(PKT_PAUSE),
        packet(PKT_PICKUP_CHECK, "Pick it up? "),
        packet(PKT_SELL, i32{15}),
        packet(PKT_REQUEST_KEY, i32{1}, "Key? "),
        packet(PKT_REQUEST_NUM, i32{2}, "Number? ", i32{50}),
        packet(PKT_REQUEST_STR, i32{3}, "Text? ", ""),
        packet(PKT_DIRECTION),
        packet(PKT_ITEM, 1),
        packet(PKT_SPELL, i32{0}),
    };
}

Packets every_packet() {
    Packets packets = character_packets();
    append(packets, download_packets("scpt/server.lua", "c_msg_print('New rules.')"));
    append(packets, store_packets());
    // Leaves the store before the map and the status line arrive, so those packets meet a client
    // that is back in the game.
    append(packets, {packet(PKT_STORE_LEAVE)});
    append(packets, world_packets());
    // The abort follows its question directly, so this one does not stay open like those at the
    // end.
    append(packets, {packet(PKT_REQUEST_CFR, i32{4}, "Sure? ", 1), packet(PKT_REQUEST_ABORT)});
    append(packets, {packet(PKT_TARGET_INFO, 20, 9, "You see yourself."), packet(PKT_CHARDUMP, "-now")});
    append(packets, listing_packets());
    append(packets,
           {packet(PKT_MINI_MAP, i16{5}, '~', 0xFF, 6, 80), packet(PKT_MINI_MAP_POS, i16{-1}, i16{0}, 1, '~')});
    // Last, because these stay open and wait for keys; packets behind them would meet a client
    // that is busy with a question.
    append(packets, question_packets());
    return packets;
}

// Nothing marks where one packet ends and the next begins, so a reader has to find the borders
// from the packets' own formats.
std::string joined(const Packets& packets) {
    std::string stream;
    for (const std::string& bytes : packets) stream += bytes;
    return stream;
}
