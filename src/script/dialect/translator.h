// Parses Lua 4.0 and writes Lua 5.4 that means the same, with every token on the line it came from.
#pragma once

#include "script/dialect/lexer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dialect {

class Translator {
public:
    /// Constructs that the translation flattens may nest deeper than Lua 5.4 could take them.
    static constexpr size_t MAX_NESTING = 1000;

    /// Throws SyntaxError. `on_token` is called as the work goes on, and may throw to end it. Statements and
    /// expressions nest at most `max_nesting` deep.
    static std::string translate(std::string_view source, std::function<void()> on_token,
                                 size_t max_nesting = MAX_NESTING);

    /// Deeper than this, the translation would outgrow the stack of Lua 5.4's compiler.
    static constexpr size_t MAX_NESTING_5_4 = 180;

private:
    /// Lua 5.4 compiles a long chain of "elseif" or "or" in quadratic time, and a long run of ".." by recursion.
    static constexpr size_t LONG_IF = 1000;
    static constexpr size_t OR_GROUP = 100;
    static constexpr size_t LONG_CONCATENATION = 50;
    static constexpr size_t LONG_ASSIGNMENT = 150;
    static constexpr size_t MAX_LOCALS = 200;
    /// The largest number that Lua 4.0 holds within an instruction.
    static constexpr int32_t MAX_SHORT_NUMBER = (1 << 25) - 1;

    /// An expression that has been written; it reaches from `start` to the end of the output.
    struct Expression {
        enum class Kind {
            value,
            variable,   // can be assigned to
            call,       // may give any number of values
            numeral,    // a number known at translation that fits an instruction of Lua 4.0's, which adds it in place
            arithmetic, // a 64-bit result that is yet to be wrapped
            test,       // a boolean that is yet to become 1 or nil
            either,     // a value whose outermost operator is "or"
            table,      // a constructor and nothing more
        };
        size_t start;
        Kind kind = Kind::value;
        int enclosures = 0;
        size_t alternatives = 0; // in a chain of "or"
        int top = ATOMIC;        // how tightly, in Lua 5.4, the outermost operator of the translation binds
    };
    /// Lua 5.4's priorities, with which the translation is read.
    enum : int { OR_5_4 = 1, AND_5_4, COMPARISON_5_4, CONCAT_5_4 = 9, SUM_5_4, PRODUCT_5_4, UNARY_5_4, ATOMIC };
    using Kind = Expression::Kind;

    struct Function {
        std::vector<std::string_view> locals; // those in scope
        std::vector<std::string_view> upvalues;
        int open_loops = 0;
    };

    /// Keeps the parser's recursion off the end of the stack.
    class Nested {
    public:
        explicit Nested(Translator& translator);
        ~Nested() { --depth; }

    private:
        int& depth;
    };

    Translator(std::string_view source, std::function<void()> on_token, size_t max_nesting)
        : on_token(std::move(on_token)), max_nesting(max_nesting), lexer(source), token(lexer.next()) {}

    // translator.cpp: tokens in, text out, names
    void advance();
    const Token& look_ahead();
    bool accept(std::string_view symbol);
    bool copy(std::string_view symbol);
    void expect(std::string_view symbol);
    void expect_closing(std::string_view symbol, std::string_view opener, int opened_at);
    void count_down();
    void enclose_chunk();
    std::string_view expect_name();
    [[noreturn]] void fail(std::string complaint, std::string_view culprit = {}) const;
    void check_limit(size_t count, size_t limit, std::string_view what) const;
    size_t mark();
    void move_to_last_line(size_t from, size_t to);
    void move_to_last_line(size_t from) { move_to_last_line(from, out.size()); }
    void enclose(Expression& expression, std::string_view before, std::string_view after);
    void declare(std::string_view name);
    std::optional<size_t> functions_out_to(std::string_view name) const;
    std::string variable(std::string_view name) const;
    std::string upvalue(std::string_view name);
    static std::string quoted(std::string_view text);
    static std::string global(std::string_view name);
    static std::string local(std::string_view name);
    static std::string state_local(std::string_view name);

    // statements.cpp
    bool block_ends() const;
    void block();
    void loop_body();
    void statement();
    void if_statement(int line);
    void while_statement(int line);
    void repeat_statement(int line);
    void for_statement(int line);
    void numeric_for(std::string_view index);
    void table_for(std::string_view key);
    void declare_loop_state(std::string_view first, std::string_view second, std::string_view third);
    void function_statement(int line);
    void local_statement();
    void return_statement();
    void call_or_assignment();
    void assign_from_table(size_t start, const std::vector<std::string>& names);
    void function_body(int line, bool is_method);
    void parameters(bool is_method);
    void freeze_upvalues(size_t start, const std::vector<std::string_view>& names);

    // expressions.cpp
    Expression expression(int weaker_than = 0);
    void operations(Expression& left, int weaker_than);
    Expression operand();
    void binary_operation(Expression& left, int right_priority);
    void concatenation(Expression& left);
    void make_value(Expression& expression);
    Expression value();
    void condition();
    Expression value_list();
    Expression simple_expression();
    Expression parenthesised();
    static bool keeps_whole(const Expression& left, std::string_view symbol);
    Expression variable_or_call();
    void method_call(Expression& object);
    void arguments();
    void constructor();
    struct Part {
        enum class Fields { none, list, record } fields = Fields::none;
        int count = 0;
    };
    Part constructor_part(std::string& shape);
    void constructor_item(std::string& shape);
    void take_in_constructor(std::string& shape);
    struct Constructor;
    void finish_constructor(Constructor written, int items, int pairs, bool record_first);

    /// The text of the constructor that has just been written: from `start`, a prefix, the items, and a suffix. One
    /// around it may take the items in as its own, and its shape with them.
    struct Constructor {
        size_t start, items_start, items_end;
        std::string shape;
    };

    std::function<void()> on_token;
    size_t max_nesting;
    Lexer lexer;
    Token token;
    std::optional<Token> following;
    std::string out;
    int out_line = 1;
    int depth = 0;
    Constructor last_constructor;
    int labels = 0;
    size_t calls = 0;                   // and function bodies, which keep the lines of their own
    std::vector<Function> functions{1}; // from the main chunk inwards
};

} // namespace dialect
