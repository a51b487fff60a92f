#include "session/login.h"

#include "core/features.h"
#include "core/log.h"
#include "core/text.h"
#include "files/birth_file.h"
#include "model/character.h"
#include "model/launch.h"
#include "model/map.h"
#include "model/server.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/senders.h"
#include "net/sockbuf.h"
#include "script/host.h"
#include "session/answers.h"
#include "session/overview.h"
#include "term/window_hooks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

void quit_unless_whole(Answer answer) {
    if (answer != Answer::whole) quit("No login reply received.");
}

void learn_server_type(uint32_t sflags0) {
    constexpr bool* FLAG_BY_BIT[]{&s_RPG, &s_FUN, &s_PARTY, &s_ARCADE, &s_TEST, &s_RPG_ADMIN, &s_DED_IDDC, &s_DED_PVP};

    for (size_t bit = 0; bit < std::size(FLAG_BY_BIT); bit++) {
        if (sflags0 & 1u << bit) *FLAG_BY_BIT[bit] = true;
    }
}

void await_server_flags() {
    uint8_t code;
    uint32_t sflags3, sflags2, sflags0;
    quit_unless_whole(await_answer([&] {
        quit_if_turned_away();
        return Packet_scanf(rbuf, "%c%d%d%d%d", code, sflags3, sflags2, sflags1, sflags0);
    }));

    learn_server_type(sflags0);
    sflags_TEMP = sflags2;
    if (sflags1 & SFLG1_PARTY_SIDEBAR) client_mode = CLIENT_PARTY;
    if (!(sflags1 & SFLG1_BIG_MAP) && screen_hgt != MAP_HEIGHT) set_map_height(MAP_HEIGHT);
}

int read_listed_character(ListedCharacter& listed) {
    constexpr size_t COLOUR_ESCAPE_LENGTH = 2;

    PacketReader packet(rbuf);
    uint8_t code;
    packet.read("%c", code);
    if (server_has(feature::listed_character_modes)) packet.read("%hd", listed.mode);
    packet.read("%s%s%hd%hd%hd", listed.colour, listed.name, listed.level, listed.race, listed.pclass);
    if (server_has(feature::listed_character_locations)) packet.read("%s", listed.location);

    listed.colour = cut(listed.colour, COLOUR_ESCAPE_LENGTH);
    return packet.status();
}

/// An entry without a name ends the list, and so does a server that falls silent.
std::vector<ListedCharacter> await_character_list() {
    std::vector<ListedCharacter> list;
    for (;;) {
        ListedCharacter listed;
        if (await_answer([&] { return read_listed_character(listed); }) != Answer::whole) {
            Sockbuf_clear(rbuf);
            return list;
        }
        if (listed.name.empty()) return list;
        if (std::ssize(list) < max_cpa()) list.push_back(listed);
    }
}

/// False when the character is not to be reincarnated, or has left no birth file.
bool take_remembered_birth() {
    const auto dna = auto_reincarnation ? load_birth_file(cname) : std::nullopt;
    if (dna) character = {dna->sex, dna->race, dna->pclass, dna->trait, character.stat_order};
    return dna.has_value();
}

/// The overview is not shown when the command line has named a character that exists or can be reincarnated.
void Receive_login() {
    await_server_flags();
    const auto list = await_character_list();
    open_lua();

    if (!cname.empty()) {
        cname[0] = to_upper(cname[0]);
        if (take_remembered_birth() || std::ranges::count(list, cname, &ListedCharacter::name)) return;
    }
    choose_character(list);
}

bool send_login(std::string_view name) { return send_packet("%c%s", PKT_LOGIN, name) > 0 && Net_flush() > 0; }

/// The first byte is the answer, even where it is also the code of a packet; what follows it stays for later.
int await_login_answer() {
    quit_unless_whole(await_bytes());
    quit_if_turned_away();

    uint8_t answer;
    Packet_scanf(rbuf, "%c", answer);
    return answer;
}

} // namespace

int Net_login() {
    const KeptAnswers kept{LOGIN_OK, LOGIN_NEEDS_CREATION, REPLY_SUCCESS};

    if (!send_login("")) quit("Can't send first login packet");
    Receive_login();
    if (!send_login(cname)) quit("Can't send login packet");
    return await_login_answer();
}
