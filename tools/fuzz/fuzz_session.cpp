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

constexpr version_type old_versions[] = {
    feature::depth_colour, feature::sector_colour, feature::store_symbol,     feature::alternative_sound,
    feature::sound_volume, feature::long_listings, feature::artifact_numbers, feature::default_answers,
};

/// Ways through the commands and menus, each from the main screen and back to it.
constexpr std::string_view tours[] = {
    "12346789.6,R<>+6o6c6B6D6\0236sS_h61\r(\022)\024",
    "*tf*5vd6j6V*p66t*\033p/d/f6/e/aE\033q1qD2\rq@Pot\rreaf6zi6uAa6F\033",
    "i\033eb\033ia\033Id/wdWdtaxdd2\r$5k\rkDy\rKd{d@q2\r}dHd",
    "baab\033bbb\033bc\033",
    "l66 p66l\033L66\033M\033Chhh\033Cf\r\033\t\033?  2-#3\r/a\r\033",
    "\020/ne\r=Bob\r8pnfk\r\033\017 \033:hi \\\\d \\\\A\r:\020\020\016\r:#2 a\r:\t\t\r:%:me\r",
    "G2\r26 8c\033G22666?\033",
    "m*+-aa*a6mabbymaad*dm@\r@Phase Door\r",
    "mb*a\033mbb5\rmbcmbd*amb@x\rmbe6mbf6",
    "mc*amc@Sprint\rmd*amdbmg*bmha",
    "me*ghmf*a*b*c*a6mfb\raa6mfabdd6",
    "mi*c*amjd6U*a",
    "~1\0332a5\r3\0334!5890\033a\033g h\033l\033\033",
    "~7mi\r cC\0332238\r \b!I\r\033\b\b#1\r\033\033\033",
    "~6a\r cC\b2\r 2\033 23\r \033\033\033",
    "P1Us\r2Us\r3Cid\r4Cid\r5y\0336aGuild\rbCid\rcCid\rdy\033\033",
    "Peaaabbcc10\rdCid\r\033\033",
    "]1123\r\0334\033\033]21\0332\033\033]31\0332\0333\033\033]41\0335\0336\033\033",
    "h52\r1Cid\r2\0333\033\033",
    "=1y2n8t\0332yyyyyyyyyyyyyyyyyyyyy\0333yyyyy\0334yyyyyyyyyyyyyyyyyy\0335yyyyyyyyyyy\033s\rl\r\033",
    "=w62t4y8n\033f2v+-\r\r\033cI ACpw\rnew\rnew\r\033\033",
    "%3qd\r4y5z6x7x8y9 \0332\r1\r0\033ix\033\033yzx",
    "%zaPot\rF\033zdManathrust I\raF\033\033",
    "%ze\033zf\033zg\033zhaa\033zi\033zj\033zk\033zl\033zm\033zn\033\033",
    "%qPot\rqx\033%rqd%\033\033",
    "&\rPot?s\r@q3\r2\r!Scr\r!k\rdcs\rl\r\033Hd",
    "\025ngggh+-6 2c\033\003\016\"Y:big_map\r\"A:i\r\"P:y\ry\033",
    "\\^P\033^O\033Qy@",
};

Steps in_game_steps() {
    return Steps{{LAUNCHED_WITH, "slnm"}, {SERVER_SENDS, up_to_play() + play_reply() + joined(character_packets())}};
}

Steps wait_of(int ticks) { return {{TIME_PASSES, std::string(ticks, '.')}}; }

/// A server with traits, several classes, and slots for dedicated characters.
Steps up_to_creation() {
    const std::string setup = packet(i32{0}, i16{60}, 2, 2, 2, i32{0}, raw{"222222"}, "Human", i32{3}, raw{"/32222"},
                                     "Elf", i32{3}, raw{"722222"}, "Warrior", 118, 0, 0, 0, 0, 0, raw{"272222"}, "Mage",
                                     0, 17, 0, 0, 0, 0, "N/A", i32{1}, "Bold", i32{2});
    return sent(
        {contact_reply(), verify_reply(), setup, server_flags(0xC0), listed("Bob", 0x40, "Town"), end_of_list()});
}

Steps samples() {
    Steps steps = in_game_steps() + sent(every_packet()) + wait_of(25);
    for (char version = 0; version < std::ssize(old_versions); version++) steps.push_back({SERVER_AGES, {version}});
    return steps + typed("\033\033\033\r\r aby6*@") + sent({packet(PKT_PING, 1, i32{1}, i32{1000}, i32{0}, "")});
}

} // namespace

void prepare_client() {
    library_path = CAVRUND_DIR;
    real_name = "PLAYER";
    init_lua();
}

std::vector<Steps> make_seeds() {
    const Steps playing = in_game_steps();
    const std::string server_list =
        "<meta><server host=\"h\" port=\"1\"><name>N</name><players>2</players></server></meta>";
    const Steps into_the_game = sent({play_reply()}) + sent(character_packets());

    std::vector<Steps> seeds{
        samples(),
        playing + sent(world_packets()) + wait_of(40) + typed("\t") + wait_of(12) + typed("\033"),
        playing + sent(store_packets()) + typed("pa2\rysd2\rxbrad5\r \b2cai\033wd\033") +
            sent({packet(PKT_STORE_LEAVE)}),
        playing + sent(listing_packets()) + typed("  28-#9\r\033"),
        playing + sent(question_packets()) + typed("hi\r7\rkyy 4fa"),
        playing + sent(download_packets("scpt/server.lua", "player.lev = -1 c_msg_print(TEMP0)")) + typed("C\033"),
        playing + sent({packet(PKT_CHARDUMP, "-death"), packet(PKT_QUIT, "Killed by a rat (12)")}) +
            typed("f\r \033\033"),
        Steps{{LAUNCHED_WITH, "b"}} + sent({server_list}) + typed("aann\rpw\r") + up_to_creation() + typed("N\033\ry") +
            sent({packet(3)}) + typed("f2\b?bbbn+2+-\033g  ") + into_the_game,
        Steps{{LAUNCHED_WITH, "slr"}} + up_to_creation() + typed("ECid\r") + sent({packet(3)}) + typed("**#*n\033p  ") +
            into_the_game,
    };
    for (std::string_view tour : tours) {
        seeds.push_back(playing + typed(tour));
        seeds.push_back(playing + sent(world_packets()) + typed(tour));
    }
    return seeds;
}

std::vector<std::string> make_dictionary() {
    return {"../",         "/",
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

void run_client(const Steps& steps) {
    const std::string letters = !steps.empty() && steps[0].kind == LAUNCHED_WITH ? steps[0].bytes : "";
    const auto given = [&](char letter) { return letters.find(letter) != letters.npos; };
    if (given('l')) nick = "ann", pass = "pw";
    if (given('n')) cname = "Bob";
    auto_reincarnation = given('r');
    skip_motd = given('m');
    bigmap_hint = given('b');

    world::play(steps, [](const Step& step) {
        if (step.kind == SERVER_AGES && has_index(old_versions, step.bytes[0]))
            server_version = old_versions[+step.bytes[0]];
    });
    client_init(given('s') ? "server" : "", given('l'));
}
