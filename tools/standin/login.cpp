/*
 * Takes a client from its first bytes to a character in the roster. The steps have a fixed order:
 * contact, verification, setup data, roster, choice of a name and finally the play packet. Between
 * them await reads and drops whatever else arrives. A new character joins the roster only with the
 * play packet, so a client that leaves earlier changes nothing.
 */
#include "standin/login.h"

#include "standin/commands.h"
#include "standin/listings.h"

#include <algorithm>

namespace {

constexpr int reply_success = 122;

/// Passes over the keepalives that the client sends while its player is choosing.
Fields await(Link& link, Code wanted) {
    for (;;) {
        const Command& command = read_command(link);
        // Must be read even for a packet that is dropped: packets carry no length, so the next one
        // is found only by reading this one to its end.
        Fields fields = link.read(command.layout);
        if (command.code == wanted) return fields;
    }
}

void answer_contact(Link& link) {
    constexpr int magic = 12345, version_follows = -1;
    constexpr int distributes_points = 0x01, announces_version = 0x02;

    if (link.read("d")[0] != magic) throw Hangup{};
    // The last of the three numbers is either the version itself or -1, which says that six more
    // integers follow.
    if (link.read("shbssh").numbers.back() == version_follows) link.read("6d");
    link.write("bbdd", 255, 0, 0, distributes_points | announces_version);
    link.write("dddddd", 4, 5, 8, 0, 0, 0);
}

// The offset lets negative adjustments travel in an unsigned byte: with 50, an adjustment of -2 is
// sent as 48.
void write_stats(Link& link, const Stats& stats, int offset) {
    for (int stat : stats) link.write("b", stat + offset);
}

void send_setup(Link& link) {
    constexpr int frames_per_second = 60, adjustment_offset = 50;
    constexpr size_t motd_rows = 23, motd_columns = 120;

    // Announces the 23 * 120 = 2760 bytes of the message and the lengths of the three tables. What
    // follows must match these figures exactly, or the client loses its place in the stream.
    link.write("dhbbbd", motd_rows * motd_columns, frames_per_second, std::size(races), std::size(classes),
               std::size(traits), 0);
    for (const Race& race : races) {
        write_stats(link, race.adjustment, adjustment_offset);
        link.write("sd", race.title, race.allowed_classes);
    }
    for (const Class& profession : classes) {
        write_stats(link, profession.adjustment, adjustment_offset);
        link.write("s", profession.title);
        write_stats(link, profession.recommended, 0);
    }
    for (const Trait& trait : traits) link.write("sd", trait.title, trait.allowed_races);

    Lines motd = message_of_the_day();
    motd.resize(motd_rows);
    for (std::string& row : motd) {
        // Pads short rows with zero bytes and cuts long ones.
        row.resize(motd_columns);
        link.write_raw(row);
    }
}

void send_roster(Link& link, const Roster& roster) {
    constexpr int allows_big_map = 0x02;
    constexpr std::string_view entry = "hsshhhs";

    link.send(PKT_LOGIN, "dddd", 0, 0, allows_big_map, 0);
    for (const Character& hero : roster)
        link.send(PKT_LOGIN, entry, hero.birth.sex_and_mode, "\377w", hero.name, hero.level, hero.birth.race,
                  hero.birth.profession, "in Millbrook");
    // The roster is sent without a count; this blank entry closes it.
    link.send(PKT_LOGIN, entry, 0, "", "", 0, 0, 0, "");
}

Birth birth_of(const Fields& play) {
    constexpr int first_stat = 6;
    // Brings an index from the client into the table: -1 picks the first entry, and one past the
    // end picks the last.
    auto index_into = [](const auto& table, int index) { return std::clamp<int>(index, 0, std::size(table) - 1); };

    Birth birth{play[0], index_into(races, play[1]), index_into(classes, play[2]), index_into(traits, play[3])};
    for (size_t i = 0; i < birth.base_stats.size(); i++) birth.base_stats[i] = std::clamp(play[first_stat + i], 8, 17);
    return birth;
}

} // namespace

Character& log_in(Link& link, Roster& roster) {
    constexpr int needs_creation = 3;

    answer_contact(link);

    await(link, PKT_VERIFY);
    link.send(PKT_REPLY, "bb", PKT_VERIFY, reply_success);
    link.send(PKT_MAGIC, "d", 0);
    send_setup(link);

    await(link, PKT_LOGIN);
    send_roster(link, roster);

    // The second login packet names the character, whereas the first only asked for the roster.
    std::string name = await(link, PKT_LOGIN).texts[0];
    auto known = std::ranges::find(roster, name, &Character::name);
    link.write("b", known == roster.end() ? needs_creation : reply_success);

    Fields play = await(link, PKT_PLAY);
    link.send(PKT_REPLY, "bb", PKT_PLAY, reply_success);
    // The birth data count only for a new name. The reference points into the roster, so nothing
    // may be added to it or erased while the visit lasts.
    return known == roster.end() ? roster.emplace_back(Character{name, birth_of(play)}) : *known;
}
