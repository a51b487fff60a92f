// The translator's expressions. Lua 5.4's own operators do the work; their results are corrected afterwards.
#include "script/dialect/lexer.h"
#include "script/dialect/names.h"
#include "script/dialect/translator.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace dialect {
namespace {

struct BinaryOperator {
    std::string_view symbol;
    int left_priority, right_priority;
};

constexpr BinaryOperator BINARY_OPERATORS[]{
    {"and", 1, 1}, {"or", 1, 1}, {"==", 2, 2}, {"~=", 2, 2}, {"<", 2, 2}, {">", 2, 2}, {"<=", 2, 2},
    {">=", 2, 2},  {"..", 4, 3}, {"+", 5, 5},  {"-", 5, 5},  {"*", 6, 6}, {"/", 6, 6}, {"^", 9, 8},
};
constexpr int UNARY_PRIORITY = 7;

const BinaryOperator* binary_operator(const Token& token) {
    const auto found = std::ranges::find_if(BINARY_OPERATORS, [&](const auto& op) { return token.is(op.symbol); });
    return found == std::end(BINARY_OPERATORS) ? nullptr : found;
}

bool reserved_in_5_4(std::string_view name) {
    return name == "true" || name == "false" || name == "goto" || name == "in";
}

} // namespace

Translator::Expression Translator::expression(int weaker_than) {
    const Nested nested(*this);
    Expression left = operand();
    for (const BinaryOperator* op; (op = binary_operator(token)) && op->left_priority > weaker_than;) {
        binary_operation(left, op->right_priority);
    }
    return left;
}

Translator::Expression Translator::operand() {
    const size_t start = mark();
    if (copy("not")) {
        if (Expression negated = expression(UNARY_PRIORITY); negated.kind != Kind::test) make_value(negated);
        return {start, Kind::test};
    }
    if (copy("-")) {
        Expression negated = expression(UNARY_PRIORITY);
        if (negated.kind == Kind::test) make_value(negated);
        // Lua 4.0 negates such a number as it compiles it, and it stays within range.
        return {start, negated.kind == Kind::numeral ? Kind::numeral : Kind::arithmetic};
    }
    return simple_expression();
}

void Translator::binary_operation(Expression& left, int right_priority) {
    const std::string_view symbol = token.spelling;
    // Sums and products agree with their 32-bit forms in the low bits, so a run of them is wrapped only once.
    const bool wraps_later = symbol == "+" || symbol == "-" || symbol == "*";
    const auto prepare = [&](Expression& side) {
        if (!wraps_later || side.kind != Kind::arithmetic) make_value(side);
    };

    prepare(left);
    if (symbol == "and" || symbol == "or") check_limit(++functions.back().logical_operators, MAX_BRANCHES, "branches");
    // "and" binds no tighter than "or".
    if (symbol == "and" && left.kind == Kind::either) enclose(left, "(", ")");
    advance();

    // There is one order event, "lt": a <= b means not (a > b).
    const bool negated = symbol == "<=" || symbol == ">=";
    const size_t symbol_at = out.size() + 1;
    out.append(" ").append(symbol == "^" ? "," : symbol == "<=" ? ">" : symbol == ">=" ? "<" : symbol).append(" ");
    Expression right = expression(right_priority);
    prepare(right);

    if (wraps_later) {
        // Lua 4.0 subtracts a short number by adding its negative, which an "add" tag method can tell.
        if (symbol == "-" && right.kind == Kind::numeral) out.replace(symbol_at, 1, "+ -");
        left.kind = Kind::arithmetic;
    } else if (symbol == "/" || symbol == "^") {
        enclose(left, global(symbol == "/" ? helper::WRAP : helper::POWER) + "(", ")");
        left.kind = Kind::value;
    } else if (symbol == "or") {
        left.kind = Kind::either;
    } else if (symbol == "and" || symbol == "..") {
        left.kind = Kind::value;
    } else {
        if (negated) enclose(left, " not(", ")");
        left.kind = Kind::test;
    }
}

void Translator::make_value(Expression& expression) {
    switch (expression.kind) {
    // Shifted to the top of 64 bits and back; see open_operators for a result that is not a number.
    case Kind::arithmetic: enclose(expression, "((", "<<32)//4294967296)"); break;
    case Kind::test: enclose(expression, "(", " and 1 or nil)"); break;
    default: return;
    }
    expression.kind = Kind::value;
}

Translator::Expression Translator::value() {
    Expression result = expression();
    make_value(result);
    return result;
}

/// Only the truth of a condition matters, so it needs no correction.
void Translator::condition() { expression(); }

/// Gives the last of the values.
Translator::Expression Translator::value_list() {
    Expression last = value();
    while (copy(",")) last = value();
    return last;
}

Translator::Expression Translator::simple_expression() {
    Expression result{mark()};
    const int line = token.line;
    if (token.kind == Token::Kind::name || token.is("%")) return variable_or_call();
    if (token.is("(")) return parenthesised();

    if (token.kind == Token::Kind::number) {
        out += " " + std::to_string(token.number) + " ";
        if (token.number >= 0 && token.number <= MAX_SHORT_NUMBER) result.kind = Kind::numeral;
        advance();
    } else if (token.kind == Token::Kind::string) {
        out += quoted(token.text);
        advance();
    } else if (token.is("{")) {
        constructor();
    } else if (accept("function")) {
        function_body(line, false);
    } else if (!copy("nil")) {
        fail("<expression> expected");
    }
    return result;
}

/// Parentheses do not cut a call down to one value, as they would in Lua 5.4.
Translator::Expression Translator::parenthesised() {
    expect("(");
    Expression inner = expression();
    expect(")");
    if (inner.kind != Kind::call) enclose(inner, "(", ")");
    return inner;
}

Translator::Expression Translator::variable_or_call() {
    Expression result{mark()};
    if (accept("%")) {
        out += upvalue(expect_name());
    } else {
        out += variable(expect_name());
        result.kind = Kind::variable;
    }

    for (;;) {
        if (accept(".")) {
            out += "[" + quoted(expect_name()) + "]";
            result.kind = Kind::variable;
        } else if (copy("[")) {
            value();
            expect("]");
            out += ']';
            result.kind = Kind::variable;
        } else if (accept(":")) {
            method_call(result);
            result.kind = Kind::call;
        } else if (token.is("(") || token.is("{") || token.kind == Token::Kind::string) {
            arguments();
            result.kind = Kind::call;
        } else {
            return result;
        }
    }
}

void Translator::method_call(Expression& object) {
    const std::string_view name = expect_name();
    if (reserved_in_5_4(name)) {
        enclose(object, global(helper::METHOD) + "(", "," + quoted(name) + ")");
    } else {
        out.append(":").append(name);
    }
    arguments();
}

void Translator::arguments() {
    const int line = token.line;
    out += '(';
    if (accept("(")) {
        if (!token.is(")")) value_list();
        expect_closing(")", "(", line);
    } else if (token.is("{") || token.kind == Token::Kind::string) {
        simple_expression();
    } else {
        fail("function arguments expected");
    }
    out += ')';
}

/// At most one list and one record, in either order, with a semicolon between them. The helper is handed all the
/// items in one list, keys and values alternating in the record, for Lua 4.0 stores them in an order of its own.
void Translator::constructor() {
    using enum Part::Fields;
    const int line = token.line;
    expect("{");
    out += global(helper::TABLE) + "({";
    const size_t items_start = out.size();
    const Part first = constructor_part();
    Part second;
    if (accept(";")) {
        second = constructor_part();
        if (second.fields == first.fields && first.fields != none) fail("invalid constructor syntax");
    }
    expect_closing("}", "{", line);

    const int items = first.fields == list ? first.count : second.count;
    const int pairs = first.fields == record ? first.count : second.count;
    if (items + pairs == 0) {
        out.replace(items_start - 1, out.npos, ")");
        return;
    }
    out += "}," + std::to_string(items) + "," + std::to_string(pairs);
    if (first.fields == record && items > 0) out += ",1";
    out += ")";
}

Translator::Part Translator::constructor_part() {
    const auto part_ends = [this] { return token.is(";") || token.is("}"); };
    if (part_ends()) return {};

    const bool is_record = token.is("[") || (token.kind == Token::Kind::name && look_ahead().is("="));
    Part part{is_record ? Part::Fields::record : Part::Fields::list};
    do {
        if (is_record) {
            record_field();
        } else if (Expression item = value(); item.kind == Kind::call) {
            enclose(item, "(", ")"); // even the last call of a list gives one item
        }
        out += ',';
        part.count++;
    } while (accept(",") && !part_ends());
    return part;
}

void Translator::record_field() {
    if (accept("[")) {
        if (Expression key = value(); key.kind == Kind::call) enclose(key, "(", ")");
        expect("]");
    } else if (token.kind == Token::Kind::name) {
        out += quoted(expect_name());
    } else {
        fail("<name> or `[' expected");
    }
    expect("=");
    out += ',';
    if (Expression item = value(); item.kind == Kind::call) enclose(item, "(", ")");
}

} // namespace dialect
