// Feeds scripts and pref, inscription, birth and lore files to a client in play, and then uses what they have left.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     mkdir -p build/fuzz/files && build/fuzz/tools/fuzz/fuzz_files -max_total_time=600 build/fuzz/files
//
// It brings its own seeds and dictionary. A finding is left in a file crash-...; name that file to run it again.
#include "core/format.h"
#include "core/text.h"
#include "dialogs/inscribing.h"
#include "files/birth_file.h"
#include "files/inscription_files.h"
#include "files/pref_dumps.h"
#include "files/pref_files.h"
#include "files/startup_files.h"
#include "fuzz/fence.h"
#include "fuzz/target.h"
#include "fuzz/world.h"
#include "lore/artifact_pages.h"
#include "lore/monster_pages.h"
#include "model/items.h"
#include "model/options.h"
#include "model/player_fields.h"
#include "model/server.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "platform/files.h"
#include "platform/library.h"
#include "receive/table.h"
#include "script/host.h"
#include "session/duties.h"
#include "session/main_loop.h"
#include "support/sample_packets.h"
#include "term/keys.h"
#include "term/term.h"

#include <deque>
#include <iterator>
#include <sstream>

namespace {

// The kinds of step that feed() acts on. It picks by this letter what becomes of the step's bytes,
// and ignores a step of another kind.
enum : char { SCRIPT = 'L', STARTUP_SCRIPT = 'U', SERVER_LIST = 'X', PREFS = 'P', INSCRIPTIONS = 'I', BIRTH = 'D' };
// The lore files, which all go through read_lore().
enum : char { MONSTERS = 'r', KINDS = 'k', ARTIFACTS = 'a' };

// Written in the dialect of Lua 4: "for k, v in t" walks a table, %u reads an upvalue, and tag
// methods do the work of later metatables. They run through syntax, the standard functions, the
// player record and the client's own functions. make_seeds() uses them both together and one by
// one.
constexpr std::string_view scripts[] = {
    "local t = {1, 2, 'x'; n = 3, [4] = {}} for k, v in t do t[k] = tostring(v) .. k end return t.n",
    "function f(a, ...) if a > 0 then return f(a - 1, arg) elseif not a then return else return a, arg.n end end f(9)",
    "local i = 0 while i < 9 do i = i + 1 if i == 5 then break end end repeat i = i - 2 until i <= 0",
    "for i = 10, 1, -3 do x = -i * 2 ^ 3 / (i - 1) + '7' end do local a, b = 1, [[long [[text]]]] x = a ~= b or nil end",
    "local u = {} u.get = function(self) return %u end function u:set(v) self.v = v end u:set 'a' u:get{} -- \\065\n",
    "local g = newtag() settagmethod(g, 'index', function(t, k) return k end) o = settag({}, g) x = o.a copytagmethods(newtag(), g)",
    "local g = newtag() for _, e in {'add', 'lt', 'concat', 'unm', 'function', 'gettable', 'settable', 'pow'} do settagmethod(g, e, print) end "
    "o = settag({}, g) x = {o + 1, o < o, o .. 'a', -o, o(1), o[1], o ^ 2} o.a = 1",
    "settagmethod(tag(nil), 'getglobal', function(n) return 1 end) settagmethod(tag(nil), 'setglobal', rawset) y = z",
    "x = gsub('a (b) 12', '(%a+)%s*(%b())[^x-z]-(%d?)$', '%2%1') y = {strfind('abab', '(a.)%1', -4)} gsub('ab', '.', strupper, 1)",
    "x = format('%5d %-8.3s %q %c %x %e %2$s %%', 1, 'text', 'a\\n', 65, -1, 3) .. strsub(strrep('ab', 9), 2, -2) .. strchar(65)",
    "t = {3, 1, 2} sort(t, function(a, b) return a > b end) tinsert(t, 2, 5) tremove(t, 1) foreachi(t, print) foreach(t, next)",
    "call(error, {'oh'}, 'x', function(m) return getinfo(1, 'flnSu') end) dostring('return 1 +', 'name') assert(nil, 'no')",
    "function f(a) local b = 1 setlocal(1, 2, getlocal(1, 1)) end setlinehook(function(l) x = l end) setcallhook(type) f(1) setcallhook() setlinehook()",
    "x = tonumber('ff', 16) + band(bor(1, 2), bnot(lshift(1, 31))) + imod(7, 2) globals(globals()) collectgarbage(1)",
    "player.inventory[1].tval = 111 player.s_info[2].value = 2147483647 player.wpos.wz = -32768 player.name = 'Zed'",
    "player.stat_ind[2] = 99 player.lev = -1 player.exp = -2147483647 player.prace = 255 player.innate_spells[1] = -1",
    "player.version = player.version player.current_telekinesis = player.inventory[2] x = player.hostile",
    "new_school(0, 'S', 200) new_spell(1, 'N') spell(1).skill_level = -5 x = lua_get_level(Ind, 1, 50, 50, 0, 0) .. school(0).name",
    "lua_set_item_tester(0, 'is_any_item') x, y = get_item_aux(0, 'Which? ', TRUE, TRUE, FALSE) get_check2('Sure?', TRUE)",
    "function book_spells_num2() return 99 end function print_book2() return -1 end function spell_x2() return 7 end",
    "t = {{1, {2; a = {}}}, {; [{}] = {3}}, x = {}; 4} for k, v in t do t[k] = nil t[k .. ''] = next(t) end",
    "x = ((((1) + 2) * 3)) .. 'a' .. 'b' .. (nil or 'c') if x == 1 then elseif x then x = 2 else end",
    "local a, b, c a, b, c = 1 t = {} t[70] = 1 t[65] = 2 t.k = nil rawset(t, 'k', 1) x = next(t, 'k')",
};

/// Whatever shows or uses the model.
constexpr std::string_view tours[] = {"Chh\033Cf\r\033",
                                      "G26\033i\033e\033",
                                      "maa*a6baa\033mad\033",
                                      "mb*e6mc*amf*ab*a*a6",
                                      "%9 \033\033&\033Hd",
                                      "~7a\r \033\0336a\r \033\033\033",
                                      "~7!I\r \b\b\b#1\r\033\033\033",
                                      "m@11\r@Phase Door\r",
                                      "yz\020\033"};

// A file that cannot be read counts as empty, so the samples and words taken from it are simply
// missing.
std::string text_of(std::string_view file) { return read_file(CAVRUND_DIR + std::string(file)).value_or(""); }

// Puts the bytes where the client's own reader will look for them, so that a step passes through
// the same code as a real file.
void store_as(std::string_view file, const Step& step) { write_file(CAVRUND_DIR + std::string(file), step.bytes); }

// All three lists are built anew whichever file has changed, and then the first pages of monsters
// and artifacts are made. The sizes are tested for each page, since a damaged file may leave a
// list short or empty.
void read_lore(std::string_view file, const Step& step) {
    constexpr size_t MOST_PAGES = 4; // each page reads the file anew

    store_as(file, step);
    init_monster_list();
    init_kind_list();
    init_artifact_list();
    for (size_t i = 0; i < MOST_PAGES; i++) {
        if (i < monster_list.size()) monster_lore_aux(monster_list[i]), monster_stats_aux(monster_list[i]);
        if (i < artifact_list.size()) artifact_lore_aux(artifact_list[i]), artifact_stats_aux(artifact_list[i]);
    }
}

// Reads the prefs, dumps the macros that result and reads the dump back, so that what the client
// writes goes through its parser too. The flag for a named path must be set before the file is
// processed. It is not taken back here, because a macro may also type in later frames.
void read_prefs(const Step& step) {
    // A macro types for the player.
    if (contains(step.bytes, "A:")) fence::player_named_a_path = true;
    store_as("user/fuzz.prf", step);
    process_pref_file("fuzz.prf");
    macro_dump("dump.prf");
    process_pref_file("dump.prf");
    options_dump("dump.opt");
}

// The loaded inscriptions are applied to each slot, empty or not, and then saved under the name
// they came from.
void read_inscriptions(const Step& step) {
    store_as("user/fuzz.ins", step);
    load_auto_inscriptions("fuzz");
    for (int slot = 0; slot < INVEN_TOTAL; slot++) apply_auto_inscriptions(slot, true);
    save_auto_inscriptions("fuzz");
}

void feed(const Step& step) {
    switch (step.kind) {
    case SCRIPT: string_exec_lua(step.bytes); break;
    // The script must be in the library before Lua is reopened.
    case STARTUP_SCRIPT: store_as("scpt/server.lua", step), reopen_lua(); break;
    // The same text goes through both functions, for showing the list and for picking entry 0 from
    // it.
    case SERVER_LIST: call_lua("meta_display", {step.bytes}, "d"), call_lua("meta_get", {step.bytes, 0}, "sd"); break;
    case PREFS: read_prefs(step); break;
    case INSCRIPTIONS: read_inscriptions(step); break;
    case BIRTH: store_as("user/fuzz.dna", step), load_birth_file("fuzz"); break;
    case MONSTERS: read_lore("game/r_info.txt", step); break;
    case KINDS: read_lore("game/k_info.txt", step); break;
    case ARTIFACTS: read_lore("game/a_info.txt", step); break;
    }
}

// Splits at white space of any length, line ends included. Empty text gives no words.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Asks the running Lua for the names of its global functions, which come back as one string with
// spaces between them. Lua must therefore be open, as it is after prepare_client().
std::vector<std::string> script_functions() {
    return words_of(
        string_exec_lua("local names = '' for name, value in globals() do "
                        "if type(value) == 'function' then names = names .. ' ' .. name end end return names"));
}

/// A game file in pieces of a few records, each with the file's version line.
Steps lore_samples(char kind, std::string_view file) {
    const std::string text = text_of(file);
    Steps steps;
    // A piece has up to 700 characters and the next search starts 400 after its beginning, so
    // pieces may overlap. With a record at 100, the piece ends before 800. If the next record
    // found from 500 on is at 520, both pieces hold 520 to 799. The newline at the start of a
    // piece ends the version line, and a search from beyond the end of the text finds nothing and
    // stops the loop.
    for (size_t start = text.find("\nN:"); start != text.npos; start = text.find("\nN:", start + 400))
        steps.push_back({kind, "V:4.5.8" + text.substr(start, 700)});
    return steps;
}

// The birth sample is the file that prepare_client() saves, so that has to run first.
Steps file_samples() {
    const Steps steps{
        {PREFS, "A:qd\\r^A\\x41\\e\\s\\w01\nP:y\nC:z\nH:^_x3B\\r\nD:y\n%:pref.prf\n"},
        {PREFS, "R:1:0x2/':'\nK:2:3:4\nF:1:2:3\nU:1:2:3\nS:121:59:6\nW:6:7\nY:big_map\nX:exp_bar\n\t# note\r\nV:1\n"},
        {INSCRIPTIONS, "Pot?ns\n@q2\n!Scroll\n!k\n\n\n"},
        {BIRTH, text_of("user/sample.dna")},
        {SERVER_LIST,
         "<?xml?><meta><!-- c --><server host='h' port=\"1\"><name>A &amp; &#66;</name><notes/></server></meta>"},
        {STARTUP_SCRIPT,
         "tinsert(SPELLS, {name = 'New', school = SCHOOLS[1], level = 1}) __tmp_spells_num = 8 BOOKS[0][1] = 'New'"},
    };
    return steps + lore_samples(MONSTERS, "game/r_info.txt") + lore_samples(KINDS, "game/k_info.txt") +
           lore_samples(ARTIFACTS, "game/a_info.txt");
}

/// A script that stores one number in every field of the player record that takes it.
Step flooding_with(std::string_view number) {
// Turns the names after the type into text: NAMES(type, a, b) gives "a, b, ". The literals stand
// side by side and so join into one list.
#define NAMES(type, ...) #__VA_ARGS__ ", "
    constexpr std::string_view fields = PLAYER_FIELDS(NAMES);
#undef NAMES
    // The script takes the names out of the list with gsub(), which calls flood() for each. That
    // tries the field first as a number and then as an array of six. Each attempt runs in a
    // protected call of its own, so a field that refuses the number does not stop the rest.
    return {SCRIPT, "n = " + std::string(number) + R"(
        function try(code) call(dostring, {'_ERRORMESSAGE = nil ' .. code}, 'x', nil) end
        function flood(name) try('player.' .. name .. ' = n') try('for i = 1, 6 do player.' .. name .. '[i] = n end') end
        for i = 1, 128 do local s = player.s_info[i] s.value, s.mod, s.dev = n, n, n end
        gsub(')" + std::string(fields) +
                        "', '([%w_]+)', flood)"};
}

// The same four lists of arguments go to whatever function is named, with no regard to what it
// expects: extreme numbers, mixed types, pattern characters, and a table with a function. For
// strsub the second call is "x = strsub(1, 2, 3, 'text')".
Steps calls_of(const std::string& function) {
    Steps calls;
    for (const char* arguments :
         {"2147483647, -2147483647, 1, 1, 1, 1, 1", "1, 2, 3, 'text'", "'a%', 'b', -1, 0", "{1, 2}, 1, print"})
        calls.push_back({SCRIPT, format("x = %s(%s)", function, arguments)});
    return calls;
}

} // namespace

// Brings the client into play without a handshake, so the version, races, classes and traits that
// a server would send are filled in by hand.
void prepare_client() {
    Receive_init();
    install_key_wait_duties();
    Net_attach(CreateClientSocket("server", 0));
    // The same version as in the first line of each lore sample.
    server_version = {4, 5, 8};
    race_info = {{.title = "Human"}, {.title = "Elf"}};
    class_info = {{.title = "Warrior"}};
    trait_info = {{.title = "N/A"}};

    open_lua();
    initialize_main_pref_files();
    init_monster_list();
    init_kind_list();
    init_artifact_list();
    in_game = true;
    // The packets are laid straight into the receive buffer, and Net_packet() then handles them as
    // if they had arrived.
    Sockbuf_write(rbuf, joined(character_packets()));
    Net_packet();
    // This comes after the character's packets, so that there is a character to save.
    // file_samples() reads the result.
    save_birth_file("sample");
}

std::vector<Steps> make_seeds() {
    Steps samples = file_samples();
    for (std::string_view script : scripts) samples.push_back({SCRIPT, std::string(script)});

    // The first seed holds all samples in a row. After it each sample gets a seed of its own,
    // followed by one tour. There are nine tours, so the tenth sample starts again with the first.
    std::vector<Steps> seeds{samples};
    for (size_t i = 0; i < samples.size(); i++) seeds.push_back(Steps{samples[i]} + typed(tours[i % std::size(tours)]));
    // The limits of 32-bit and 16-bit numbers, and the two values about zero.
    for (const char* number : {"2147483647", "-2147483647 - 1", "32767", "-32768", "-1", "0"}) {
        // The reference stays good because nothing is added to the seeds until this one is
        // complete. The fields are flooded first, then the world's packets arrive over them, and
        // then every tour runs, with ESC in between to leave what it opened.
        Steps& seed = seeds.emplace_back(Steps{flooding_with(number)} + sent(world_packets()));
        for (std::string_view tour : tours) seed = seed + typed(tour) + typed("\033\033\033");
    }
    for (const std::string& name : script_functions()) seeds.push_back(calls_of(name));
    return seeds;
}

std::vector<std::string> make_dictionary() {
    std::vector<std::string> words = words_of(
        "2147483647 -2147483648 99999999999 32768 255 -1 0 nil {} '' ../ %s %n %b %f [^ .- * ( ) .. ... == %u arg self "
        "end function local return while repeat until break then else for in do and or not player. player.inventory[ "
        "'gc' 'index' 'settable' _ERRORMESSAGE _ALERT | : 999d999 \\x \\777 ^ %:../ ? !");
    // The space and the bracket let the word start a call wherever it is put into a script.
    for (const std::string& name : script_functions()) words.push_back(' ' + name + '(');
    for (const option_type& option : option_info) words.push_back(format("\nY:%s\n", option.o_text));
    // Only words with a colon or an underscore are kept, such as the start of a record or the name
    // of a flag, and only those under 30 characters. Plain prose from the descriptions would swell
    // the dictionary.
    for (const char* file : {"game/r_info.txt", "game/k_info.txt", "game/a_info.txt"})
        for (const std::string& word : words_of(text_of(file)))
            if (word.find_first_of(":_") != word.npos && word.size() < 30) words.push_back(word);
    return words;
}

// The callback only queues a step and presses ESC. The step is fed after play_frame() has
// returned, outside the client's own reading of keys.
void run_client(const Steps& steps) {
    // Files are read between commands, so whatever is open when one comes is closed first.
    std::deque<Step> waiting;
    world::play(steps, [&](const Step& step) {
        waiting.push_back(step);
        cav_term[0]->keys.push_back(ESCAPE);
    });

    // A step leaves the queue only after it has been fed. If another arrives meanwhile, adding it
    // at the back of a deque leaves the reference to the front one valid.
    while (play_frame())
        for (; !waiting.empty(); waiting.pop_front()) feed(waiting.front());
}
