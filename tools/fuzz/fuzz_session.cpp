// Feeds server bytes and keys through the whole client: server list, handshake, creation, handlers and menus.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     mkdir -p build/fuzz/session && build/fuzz/tools/fuzz/fuzz_session -max_total_time=600 build/fuzz/session
//
// It brings its own seeds and dictionary. A finding is left in a file crash-...; name that file to run it again.
#include "core/features.h"
#include "core/numbers.h"
#include "fuzz/target.h"
#include "fuzz/world.h"
#include "model/account.h"
#include "model/character.h"
#include "model/launch.h"
#include "model/server.h"
#include "net/transfers.h"
#include "platform/library.h"
#include "script/host.h"
#include "session/client.h"
#include "support/handshake_replies.h"
#include "support/sample_packets.h"

using namespace std::string_literals;

namespace {

enum : char {
    /// As the first step, the command line. Its letters: 's' a server, 'l' an account, 'n' a character,
    /// 'r' reincarnation, 'm' no message of the day, 'b' the first run.
    LAUNCHED_WITH = 'O',

    /// The server turns into one of an older version, for the old layouts without a handshake of their own.
    SERVER_AGES = 'V',
};

// A SERVER_AGES step names one of these by its first byte: 0 stands for depth_colour, 1 for
// sector_colour.
constexpr version_type old_versions[] = {
    feature::depth_colour, feature::sector_colour, feature::store_symbol,     feature::alternative_sound,
    feature::sound_volume, feature::long_listings, feature::artifact_numbers, feature::default_answers,
};

/// Ways through the commands and menus. A '|' stands for enough ESC to be back on the main screen.
constexpr std::string_view tours[] = {
    "12346789.6,R<>+6o6c6B6D6\0236sS_(\022)\024|\\^P|^O|Qy@",
    "*t|f*5|vd6|j6|V|*p66t|p|/d|/f6|/e|/a|l66 p66l|L66|M|?  2-#3\r/a\r",
    "E|q1|qD2\r|q@Pot\r|re|af6|zi6|u|Aa6|F|Id|w/|wd|Wd|ta|xd|dD2\r|d*d|$5k\r|kDy\r|Kd|{d@q2\r|}d",
    "i|ia|iA|eb|Chhh|Cf\r|Cf~x\r|Ch28h28|\t|baaB|bbb|bc|G2\r26 8c|G22666?|G#3\rgG",
    "\020/ne\r=Bob\r8pnfk\r|\017 |:hi {r\\\\d \\\\A\r|:\020\020\016\r|:#2 a\r|:\t\t\r|:%:me\r|:a b\001\027\005\r",
    "m*+-|maa*a6|mabb|mabay|maad*d|m@11\r@Phase Door\r|m@11\r@Manathrust\r6|mic*a|mjd6|U*a",
    "mb*a|mbb5\r|mbc|mbd*a|mb@x\r|mbe6|mbf6|mc*a|mc@Sprint\r|md*a|mdb|mg*b|mha|me*gh",
    "mf*a*b*c*a6|mfb\raa6|mfabdd6|mfabag6",
    "~1|~2a5\r|~4!|~5890|~g |~h|~7mi\r cC\0332238\r \b|~7!I\r|~7#1\r|~6a\r cC\b2\r \b2\r \b2\r \b3\r ",
    "P1Us\r2Us\r3Cid\r4Cid\r5y|P6|PaGuild\rbCid\rcCid\rdy|Peaabbcc10\r|Ped10\r|PeeCid\r|h61\r|h62\r1Cid\r2|h63",
    "]135\r5\ryyynnyn|]155\r|]2385\r9x\r05\r|]31|]32|]33|]4115\r2x\r|]51Cid\r8hi\r|]6ex\rcx=1\ruscpt/xml.lua\r",
    "=1y2n8t|=s\r|=l\r|=w62t4y8n|=f2v+-\r\r|=cI |=ACpw\rnew\rnew\r",
    "\025ngggh+-6 2c|\003\016|#|@|\'|!|\"Y:exp_bar\r=|dD|d@Pot\r|i\024",
    "=1yyyyyyyyyyyyyyyyyyyyy|=2yyyyyyyyyyyyyyyyyyyyy|=3yyyyyy|=4yyyyyyyyyyyyyyyyyyyyy|=5yyyyyyyyyyyyyyy|qd|maa|Chh",
    "%aqd\\w01\rhynzcxi |%tyed|%s\r|%l\r|yzx|%dy|%qPot\rqx|%r qd%|%Wyw",
    "&\rPot?s\r@q3\r2\r!Scr\r!k\rdcs\rl\r|Hd|\"W:6:6\r\"W:7:3\r\"Y:big_map\r\"A:`01i\r\"P:y\ry",
};

// Makes a step of each key, and one call of typed() with four ESC of each '|'. The keys "V|j" thus
// give V, the four ESC, and j.
Steps tour_of(std::string_view keys) {
    Steps steps;
    for (char key : keys) steps = std::move(steps) + (key == '|' ? typed("\033\033\033\033") : typed({&key, 1}));
    return steps;
}

// The start shared by most seeds: server, account and character are given at launch, so the
// replies run through to play without any creation, and the character's packets follow at once.
Steps in_game_steps() {
    return Steps{{LAUNCHED_WITH, "slnm"}, {SERVER_SENDS, up_to_play() + play_reply() + joined(character_packets())}};
}

// One dot for each tick, so wait_of(3) carries "...".
Steps wait_of(int ticks) { return {{TIME_PASSES, std::string(ticks, '.')}}; }

/// A server with traits, several classes, and slots for dedicated characters.
Steps up_to_creation(int creation_flags = CREATION_SPENDS_POINTS) {
    const std::string setup = packet(i32{0}, i16{60}, 2, 2, 2, i32{0}, raw{"222222"}, "Human", i32{3}, raw{"/32222"},
                                     "Elf", i32{3}, raw{"722222"}, "Warrior", 118, 0, 0, 0, 0, 0, raw{"272222"}, "Mage",
                                     0, 17, 0, 0, 0, 0, "N/A", i32{1}, "Bold", i32{2});
    // Only the first packet depends on the flags. The rest is the same for either way of creating
    // a character.
    return sent({packet(255, 0, i32{0}, i32{creation_flags}), verify_reply(), setup, server_flags(0xC0),
                 listed("Bob", 0x40, "Town"), end_of_list()});
}

// One long run over every packet, the file replies, the old versions and some keys.
Steps samples() {
    Steps steps = in_game_steps() + sent(every_packet()) + wait_of(25);
    for (int step : {PKT_FILE_SUM, PKT_FILE_ACK, PKT_FILE_ERR})
        steps.push_back({SERVER_SENDS, packet(PKT_FILE, step, i16{1}, i32{0})});
    // The index itself is the byte, so the first step holds a NUL and not the digit 0. Each step
    // replaces the version set before, so the keys and the ping that follow meet the last in the
    // table.
    for (char version = 0; version < std::ssize(old_versions); version++) steps.push_back({SERVER_AGES, {version}});
    return steps + typed("\033\033\033\r\r aby6*@") + sent({packet(PKT_PING, 1, i32{1}, i32{1000}, i32{0}, "")});
}

} // namespace

// Holds what does not depend on the steps. What the launch letters decide is set in run_client().
void prepare_client() {
    library_path = CAVRUND_DIR;
    real_name = "PLAYER";
    open_lua(); // it takes longer than most runs, and a download still goes through it
}

std::vector<Steps> make_seeds() {
    const Steps playing = in_game_steps();
    const std::string server_list =
        "<meta><server host=\"h\" port=\"1\"><name>N</name><players>2</players></server></meta>";
    // For seeds that create a character first: here the reply to play and the character's packets
    // have to wait until the keys of creation are through.
    const Steps into_the_game = sent({play_reply()}) + sent(character_packets());

    // Besides the mixture from samples(), each of these leads to one part of the client: the map,
    // stores, listings, questions, a downloaded script, death, or the creation of a character.
    std::vector<Steps> seeds{
        samples(),
        playing + sent(world_packets()) + wait_of(40) + typed("\t") + wait_of(12) + typed("\033"),
        playing + sent(store_packets()) + typed("rad5\r \b21xbcai\033sd2\rpa2\ry\033") +
            sent({packet(PKT_STORE_LEAVE)}),
        playing + sent({packet(PKT_STORE_INFO, i16{57}, "Fair", "", i16{-1}, i32{0}, 1, 1)}) + sent(store_packets()) +
            typed(":\\\\_a\rsd\ry\033"),
        playing + sent(listing_packets()) + typed("  28-#9\r\033"),
        playing + sent(question_packets()) + typed("hi\r7\rkyy 4fa"),
        playing + sent(download_packets("scpt/server.lua", "player.lev = -1 c_msg_print(TEMP0)")) + typed("C\033"),
        playing + sent({packet(PKT_CHARDUMP, "-death"), packet(PKT_QUIT, "Killed by a rat (12)")}) +
            typed("0f\r1\0332\0334\033\033y\r"),
        Steps{{LAUNCHED_WITH, "b"}} + sent({server_list}) + typed("aann\rpw\r") + up_to_creation() + typed("N\033\ry") +
            sent({packet(3)}) + typed("f2\b?bbbn+2+-\033g  ") + into_the_game,
        Steps{{LAUNCHED_WITH, "slr"}} + up_to_creation() + typed("ECid\r") + sent({packet(3)}) + typed("**#*n\033p  ") +
            into_the_game,
    };
    // Arrives in the middle of creation, before the keys that make the choices.
    const Steps birth_file = sent(download_packets("user/Ann.dna", "Born\n1\n1\n1\n1\n10\n11\n12\n13\n14\n15\n"));
    // Two flags and four strings of keys give eight seeds. The first key, N or E, depends on
    // whether the flags are zero.
    for (int flags : {CREATION_ORDERS_STATS, CREATION_SPENDS_POINTS})
        for (const char* choices : {"m6428b46b28an\b\b\b\bbban*\033n  ", "#######\b%n  ", "*******  ", "faanabcdefg  "})
            seeds.push_back(Steps{{LAUNCHED_WITH, "sl"}} + up_to_creation(flags) + typed(flags ? "N\r" : "E\r") +
                            birth_file + sent({packet(3)}) + typed(choices) + into_the_game);
    // Names that lead out of the library if used as paths. Each reaches the client as the
    // character's name, as the name of a dump and as the name of a download. The keys after that
    // go through commands that may build a file name from it.
    for (const char* name : {"../../../up", "/root", "..\\..\\up"})
        seeds.push_back(playing +
                        sent({packet(PKT_CHAR_INFO, i32{0}, i32{0}, i16{0}, name), packet(PKT_CHARDUMP, name)}) +
                        sent(download_packets(name, "x")) + tour_of("Cf\r|\024\r|=s\r|%s\r|&s\r|\020f\r|\017f\r"));
    // The world's packets come first, so that the commands find something to work on.
    for (std::string_view tour : tours) seeds.push_back(playing + sent(world_packets()) + tour_of(tour));
    // The suffix s matters twice. It keeps the loop from running over the NUL that ends a plain
    // literal, and it makes the plus signs join strings. Each letter is tried with two sets of
    // answers: for b the keys start with "%zba1", and after the ESC comes "%zbabaaa".
    for (char action : "abcCdDeEfgGhiIjklmMno"s)
        seeds.push_back(playing + tour_of("%z"s + action + "a1\rd6y|%z" + action + "abaaa%a1\ry|y"));
    return seeds;
}

// Pieces of paths, format directives, control and high bytes, numbers at or beyond the limit of 32
// bits, names that the seeds use, and one long word of 63 letters.
std::vector<std::string> make_dictionary() {
    return {"../../../",   "/",
            "~",           "..",
            "\\",          ":",
            "%s%n",        "\")",
            "\377",        "\377r",
            "\374",        "\375",
            "\376",        "\373",
            "{",           "}",
            "@q1",         "!*",
            "[",           "(IRC)",
            "Bob",         "Ann",
            "Killed by",   "Committed suicide",
            "(nothing)",   "(unavailable)",
            "Ghost",       "**",
            "scpt/",       "user/",
            "game/",       "global.prf",
            "audio.lua",   "\037x3B\r",
            "\034",        "\035",
            "`05",         "2147483647",
            "99999999999", "-1",
            "\r",          "\033",
            "\\\\a",       std::string(63, 'w')};
}

// Sets the launch options from the first step, if that is a LAUNCHED_WITH, and then runs the
// client from its very start.
void run_client(const Steps& steps) {
    // Without such a first step there are no letters, so the client starts with no server or
    // account given. A LAUNCHED_WITH further on has no effect here.
    const std::string letters = !steps.empty() && steps[0].kind == LAUNCHED_WITH ? steps[0].bytes : "";
    const auto given = [&](char letter) { return letters.find(letter) != letters.npos; };
    if (given('l')) nick = "ann", pass = "pw";
    if (given('n')) cname = "Bob";
    auto_reincarnation = given('r');
    skip_motd = given('m');
    bigmap_hint = given('b');

    // The steps are handed over before client_init(), so that they are ready when the client first
    // waits for input. The callback deals with the one kind that is special to this target. Its
    // byte may hold any value in a mutated input, so the index is checked before the table is
    // read.
    world::play(steps, [](const Step& step) {
        if (step.kind == SERVER_AGES && has_index(old_versions, step.bytes[0]))
            server_version = old_versions[+step.bytes[0]];
    });
    client_init(given('s') ? "server" : "", given('l'));
}
