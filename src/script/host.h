// Runs the scripts. An error ends only the chunk or call in which it happens: it is shown as messages,
// and the caller gets 0, the empty text or nothing.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct object_type;

/// Creates the interpreter and runs the start-up files, once.
void init_lua();

/// After the login, once: tells the scripts about the server and has them define the schools and spells.
void open_lua();

/// Starts over from the files. A script that asks a question lets packets in, so this may be called beneath one;
/// then it is put off until reopen_lua_if_due.
void reopen_lua();

/// For the main loop: between commands, nobody is about to read what a script has left in its globals.
void reopen_lua_if_due();

/// Runs a file of the script directory; true when that failed.
bool vesk_dofile(std::string_view file);

// These run a chunk and give its first result. Text from outside goes in through script_quoted.
int exec_lua(std::string_view chunk);
std::string string_exec_lua(std::string_view chunk);

/// A literal, quotes included, that means `text` in a script.
std::string script_quoted(std::string_view text);

using ScriptValue = std::variant<int, std::string, object_type*>;

/// Calls a global function. `ret` has one letter for each result: 'd' or 'l' a number, 's' a text, 'O' an item.
std::optional<std::vector<ScriptValue>> call_lua(std::string_view function, std::initializer_list<ScriptValue> args,
                                                 std::string_view ret);

/// Sets the filter of the next item prompt: the item class `tval`, or when that is 0 the script function `fct`.
void lua_set_item_tester(int tval, std::string_view fct);
