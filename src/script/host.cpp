// The life of the one interpreter, and running text and files in it.
#include "script/host.h"

#include "console/top_line.h"
#include "core/format.h"
#include "core/text.h"
#include "model/server.h"
#include "script/bit_library.h"
#include "script/dialect/chunks.h"
#include "script/dialect/interpreter.h"
#include "script/packages.h"
#include "script/running.h"
#include "script/script_files.h"
#include "script/spell_tables.h"

#include <functional>
#include <utility>

using dialect::Interpreter;

namespace {

constexpr size_t MAX_ALERT_LINE = 199;
constexpr int MAX_ALERT_LINES = 200;

// Never destroyed at exit, which may come while a script is waiting for a key.
Interpreter* interpreter = nullptr;

bool open_lua_done = false;
bool reopen_due = false;

// Text without a line feed is one line; a line feed at the end gives an empty last message. Lines
// after the 200th are dropped.
void show_alert(std::string_view text) {
    for (int shown = 0; shown < MAX_ALERT_LINES; shown++) {
        const size_t end = text.find('\n');
        c_msg_format("\377vLUA: %s", cut(text.substr(0, end), MAX_ALERT_LINE));
        if (end == text.npos) return;
        text.remove_prefix(end + 1);
    }
}

void set_server_features() {
    const std::pair<const char*, bool> kinds[]{
        {"RPG", s_RPG}, {"ARCADE", s_ARCADE}, {"FUN", s_FUN}, {"PARTY", s_PARTY}, {"TEST", s_TEST}};
    for (const auto& [kind, applies] : kinds) exec_lua(format("%s_SERVER = %d", kind, applies));
    // The shift comes before the mask, and the value is the masked bit itself, not 1: flags of 10
    // give TEMP1 = 2 and TEMP3 = 8.
    for (int bit = 0; bit < 8; bit++) exec_lua(format("TEMP%d = %d", bit, sflags_TEMP & 1 << bit));
}

/// All in one run, so that the entries share one time limit.
void finish_each(std::string_view function, size_t count) {
    with_scripts([&](lua_State* L) {
        for (size_t i = 0; i < count; i++) {
            exec_lua(format("%s(%d)", function, i));
            // Called in the outer run, so an error raised here ends the whole loop, whereas one
            // inside exec_lua ends a single entry.
            dialect::check_time(L);
        }
    });
}

void reinit_lua() {
    // The pointer must be null before init_lua, which otherwise returns at once. The tables are
    // cleared only after the interpreter whose scripts hold on to their entries is gone.
    delete std::exchange(interpreter, nullptr);
    schools.clear();
    school_spells.clear();
    init_lua();
}

} // namespace

void init_lua() {
    if (interpreter) return;
    interpreter = new Interpreter({.alert = show_alert, .read_file = read_script});
    // with_scripts calls init_lua again, which returns at once because `interpreter` is already
    // set.
    with_scripts([](lua_State* L) {
        open_bitlib(L);
        tolua_util_open(L);
        tolua_player_open(L);
        tolua_spells_open(L);
    });
    // Players_real is set by tolua_player_open, so this has to follow the packages.
    exec_lua("Ind = 1; player = Players_real[2]");
    for (const char* file : {"xml.lua", "meta.lua", "audio.lua"}) vesk_dofile(file);
}

void open_lua() {
    if (std::exchange(open_lua_done, true)) return;
    set_server_features();
    vesk_dofile("c-init.lua");

    // The counts are globals of the scripts, so c-init.lua runs first. A missing count is 0, which
    // leaves the table empty and finish_each with nothing to do.
    init_schools(exec_lua("return __schools_num"));
    finish_each("finish_school", schools.size());
    init_spells(exec_lua("return __tmp_spells_num"));
    finish_each("finish_spell", school_spells.size());
}

void reopen_lua() {
    // Deleting the interpreter beneath a running script would take away the state that the script
    // returns to. Going ahead also clears the flag.
    reopen_due = interpreter && interpreter->is_running();
    if (reopen_due) return;
    reinit_lua();
    open_lua_done = false;
    open_lua();
}

void reopen_lua_if_due() {
    if (reopen_due) reopen_lua();
}

bool with_scripts(const std::function<void(lua_State*)>& work) {
    init_lua();
    return interpreter->protect(work);
}

bool vesk_dofile(std::string_view file) {
    init_lua();
    return !interpreter->run(file);
}

int exec_lua(std::string_view chunk) {
    int result = 0;
    with_scripts([&](lua_State* L) {
        dialect::run_text(L, chunk);
        result = number_result(L, 1);
    });
    return result;
}

std::string string_exec_lua(std::string_view chunk) {
    std::string result;
    with_scripts([&](lua_State* L) {
        dialect::run_text(L, chunk);
        result = text_result(L, 1);
    });
    return result;
}

std::string script_quoted(std::string_view text) {
    std::string literal = "\"";
    for (const unsigned char c : text) {
        const bool plain = is_printable(c) && c != '"' && c != '\\';
        // Always three digits, so that a digit after the escape is not read as part of it: a line
        // feed before a 5 becomes \0105. The unsigned char keeps bytes above 127 positive.
        literal += plain ? std::string(1, static_cast<char>(c)) : format("\\%03d", c);
    }
    return literal + '"';
}
