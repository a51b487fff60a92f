// The translator's statements and functions.
#include "script/dialect/lexer.h"
#include "script/dialect/names.h"
#include "script/dialect/translator.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dialect {

bool Translator::block_ends() const {
    return token.kind == Token::Kind::end || token.is("end") || token.is("else") || token.is("elseif") ||
           token.is("until");
}

void Translator::block() {
    const Nested nested(*this);
    const size_t outer_locals = functions.back().locals.size();
    for (bool was_last = false; !was_last && !block_ends();) {
        was_last = token.is("return") || token.is("break");
        statement();
        out += ';';
        accept(";");
    }
    functions.back().locals.resize(outer_locals);
}

void Translator::loop_body() {
    functions.back().open_loops++;
    block();
    functions.back().open_loops--;
}

void Translator::statement() {
    const int line = token.line;
    if (token.kind == Token::Kind::name || token.is("%")) return call_or_assignment();
    if (copy("if")) return if_statement(line);
    if (copy("while")) return while_statement(line);
    if (copy("repeat")) return repeat_statement(line);
    if (accept("for")) return for_statement(line);
    if (accept("function")) return function_statement(line);
    if (copy("local")) return local_statement();
    if (token.is("return")) return return_statement();

    if (token.is("break")) {
        if (!functions.back().open_loops) fail("no loop to break");
        copy("break");
    } else if (copy("do")) {
        block();
        expect_closing("end", "do", line);
        out += " end";
    } else {
        fail("<statement> expected");
    }
}

/// Past its first branches, a long chain goes on as statements of their own that jump to its end.
void Translator::if_statement(int line) {
    const std::string end = "e" + std::to_string(++labels);
    size_t branches = 0;
    for (;;) {
        condition();
        // On the condition's line, where Lua 4.0 puts the test; and an empty statement, so that a break that follows
        // keeps a line of its own rather than become part of the test.
        out += " then ; ";
        expect("then");
        block();
        if (++branches >= LONG_IF) out += " goto " + end + " end";
        if (!token.is("elseif")) break;
        if (branches < LONG_IF - 1) {
            copy("elseif");
        } else {
            accept("elseif");
            out += branches == LONG_IF - 1 ? " else do if " : " if ";
        }
    }
    if (branches < LONG_IF) {
        if (copy("else")) block();
    } else {
        if (accept("else")) {
            out += " do ";
            block();
            out += " end";
        }
        out += " ::" + end + ":: end";
    }
    expect_closing("end", "if", line);
    out += " end";
}

void Translator::while_statement(int line) {
    condition();
    out += " do ";
    expect("do");
    count_down();
    loop_body();
    expect_closing("end", "while", line);
    out += " end";
}

/// The body gets a block of its own, because the condition does not see its locals.
void Translator::repeat_statement(int line) {
    out += "do ";
    count_down();
    loop_body();
    expect_closing("until", "repeat", line);
    out += " end until ";
    condition();
}

void Translator::for_statement(int line) {
    const size_t outer_locals = functions.back().locals.size();
    const std::string_view name = expect_name();
    if (accept("=")) {
        numeric_for(name);
    } else if (accept(",")) {
        table_for(name);
    } else {
        fail("`=' or `,' expected");
    }
    expect_closing("end", "for", line);
    out += " end";
    functions.back().locals.resize(outer_locals);
}

/// The test of each step comes after the body, on its last line, as in Lua 4.0. The body may assign to the index,
/// and the step may be 0.
void Translator::numeric_for(std::string_view index) {
    const std::string state = local(index) + "," + state_local("limit") + "," + state_local("step");
    out += "do local " + state + "=" + global(helper::FIRST) + "(";
    value();
    expect(",");
    out += ',';
    value();
    if (copy(",")) {
        value();
    } else {
        out += ",1";
    }
    declare_loop_state(index, "(limit)", "(step)");
    expect("do");
    out += ") if " + local(index) + " then repeat do ";
    loop_body();
    out +=
        " end " + local(index) + "=" + global(helper::ADVANCE) + "(" + state + ") until not " + local(index) + " end";
}

/// Each step goes on from the key as the body left it.
void Translator::table_for(std::string_view key) {
    const std::string_view item = expect_name();
    if (token.spelling != "in") fail("`in' expected");
    advance();
    const std::string table = state_local("table"), pair = local(key) + "," + local(item);
    out += "do local " + table + "," + pair + "=" + global(helper::TRAVERSE) + "(";
    value();
    declare_loop_state("(table)", key, item);
    expect("do");
    out += ") if " + local(key) + "~=nil then repeat do ";
    loop_body();
    out += " end " + pair + "=" + global(helper::NEXT) + "(" + table + "," + local(key) + ") until " + local(key) +
           "==nil end";
}

/// A loop keeps its state in three locals, which count against the limit; those in parentheses cannot be named.
void Translator::declare_loop_state(std::string_view first, std::string_view second, std::string_view third) {
    for (const std::string_view name : {first, second, third}) declare(name);
}

void Translator::function_statement(int line) {
    out += variable(expect_name());
    const bool is_method = accept(":");
    if (is_method || accept(".")) out += "[" + quoted(expect_name()) + "]";
    out += '=';
    function_body(line, is_method);
}

/// Lua 4.0 counts each name against the limit as it reads it, though none is in scope before the values.
void Translator::local_statement() {
    std::vector<std::string_view> names;
    do {
        names.push_back(expect_name());
        out += local(names.back());
        check_limit(functions.back().locals.size() + names.size(), MAX_LOCALS, "local variables");
    } while (copy(","));
    if (copy("=")) value_list();
    for (const std::string_view name : names) declare(name);
}

/// Lua 4.0 has no tail calls: every call shows in a traceback, and endless recursion overflows the stack.
/// Lua 5.4 makes none within the scope of a variable that is to be closed.
void Translator::return_statement() {
    Expression statement{mark()};
    copy("return");
    if (block_ends() || token.is(";")) return;
    if (value_list().kind == Kind::call) enclose(statement, "do local frame<close> =nil ", " end");
}

/// Lua 5.4 parses the targets of an assignment by recursion, so a long list of names goes another way.
void Translator::call_or_assignment() {
    const size_t start = mark();
    std::vector<std::string> names; // the translations of the targets while they are plain names
    const auto target = [&] {
        const size_t at = out.size();
        const bool is_name = token.kind == Token::Kind::name;
        const std::string name(token.spelling);
        const Kind kind = variable_or_call().kind;
        const bool is_plain = is_name && out.compare(at, out.npos, variable(name)) == 0;
        names.push_back(is_plain ? variable(name) : "");
        return kind;
    };
    Kind kind = target();
    if (kind == Kind::call) return;
    while (kind == Kind::variable && copy(",")) kind = target();
    if (kind != Kind::variable) fail("syntax error");
    expect("=");

    const bool all_names = std::ranges::none_of(names, [](const std::string& name) { return name.empty(); });
    if (names.size() > LONG_ASSIGNMENT && all_names) return assign_from_table(start, names);
    out += '=';
    value_list();
}

/// The targets, which start at `start`, were plain names; they now take their values from a table, one by one from the
/// last, as Lua 4.0 assigns them. The lines of the targets stay.
void Translator::assign_from_table(size_t start, const std::vector<std::string>& names) {
    move_to_last_line(start);
    out.erase(out.find_first_not_of('\n', start));
    const std::string values = state_local("values");
    out += "do local " + values + "=" + global(helper::PACK) + "(";
    value_list();
    out += ")";
    for (size_t at = names.size(); at > 0; at--)
        out += " " + names[at - 1] + "=" + values + "[" + std::to_string(at) + "]";
    out += " end";
}

void Translator::function_body(int line, bool is_method) {
    calls++;
    const size_t start = out.size();
    out += "function";
    functions.emplace_back();
    parameters(is_method);
    count_down();
    block();
    expect_closing("end", "function", line);
    out += " end";

    const auto upvalues = std::move(functions.back().upvalues);
    functions.pop_back();
    if (!upvalues.empty()) freeze_upvalues(start, upvalues);
}

/// The parameters, and `arg` after them, count against the limit of locals once they have all been read.
void Translator::parameters(bool is_method) {
    expect("(");
    std::vector<std::string_view> names;
    if (is_method) names.push_back("self");

    bool has_rest = false;
    if (!token.is(")")) {
        do {
            if ((has_rest = accept("..."))) break;
            if (token.kind != Token::Kind::name) fail("<name> or `...' expected");
            names.push_back(expect_name());
        } while (accept(","));
    }

    std::string list;
    for (const std::string_view name : names) list += (list.empty() ? "" : ",") + local(name);
    if (has_rest) list += list.empty() ? "..." : ",...";
    for (const std::string_view name : names) declare(name);
    if (has_rest) declare("arg");
    expect(")");
    out += "(" + list + ")";

    if (has_rest) out += "local " + local("arg") + "=" + global(helper::PACK) + "(...);";
}

/// An upvalue is a copy taken when the closure is made, so the closure is made by a function that is handed the copies.
void Translator::freeze_upvalues(size_t start, const std::vector<std::string_view>& names) {
    std::string copies, originals;
    for (const std::string_view name : names) {
        const std::string_view comma = copies.empty() ? "" : ",";
        copies.append(comma).append(UPVALUE_PREFIX).append(name);
        originals.append(comma).append(variable(name));
    }
    out.insert(start, "(function(" + copies + ") return ");
    out += " end)(" + originals + ")";
}

} // namespace dialect
