// The translator's expressions. Lua 5.4's own operators do the work; their results are corrected afterwards.
#include "script/dialect/lexer.h"
#include "script/dialect/names.h"
#include "script/dialect/translator.h"

#include <algorithm>
#include <cstdint>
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

/// A sum, difference or product is shifted to the top of 64 bits and back, which keeps its low 32 with their sign.
const std::string& wrapping_end() {
    constexpr int SHIFT = 32;
    static const std::string end = "<<" + std::to_string(SHIFT) + ")//" + std::to_string(int64_t{1} << SHIFT) + ")";
    return end;
}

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
    operations(left, weaker_than);
    return left;
}

/// The binary operators that follow an operand and bind more tightly than `weaker_than`.
void Translator::operations(Expression& left, int weaker_than) {
    for (const BinaryOperator* op; (op = binary_operator(token)) && op->left_priority > weaker_than;) {
        if (token.is("..")) {
            concatenation(left);
        } else {
            binary_operation(left, op->right_priority);
        }
    }
    if (left.alternatives > OR_GROUP) out += ')';
}

Translator::Expression Translator::operand() {
    const size_t start = mark();
    if (copy("not")) {
        if (Expression negated = expression(UNARY_PRIORITY); negated.kind != Kind::test) make_value(negated);
        return {.start = start, .kind = Kind::test, .top = UNARY_5_4};
    }
    if (copy("-")) {
        Expression negated = expression(UNARY_PRIORITY);
        move_to_last_line(start, negated.start);
        if (negated.kind == Kind::test) make_value(negated);
        // Lua 4.0 negates such a number as it compiles it, and it stays within range.
        return {
            .start = start, .kind = negated.kind == Kind::numeral ? Kind::numeral : Kind::arithmetic, .top = UNARY_5_4};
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
    if (symbol != "or" && left.alternatives > OR_GROUP) out += ')';
    // "and" binds no tighter than "or".
    if (symbol == "and" && left.kind == Kind::either) {
        enclose(left, "(", ")");
        left.top = ATOMIC;
    }
    advance();

    // There is one order event, "lt": a > b means not (a <= b), and a <= b is not (b < a), which the metatables see to.
    const bool negated = symbol == ">" || symbol == ">=";
    const size_t symbol_at = out.size() + 1;
    out.append(" ").append(symbol == "^" ? "," : symbol == ">" ? "<=" : symbol == ">=" ? "<" : symbol).append(" ");
    // A long chain of "or" is cut into groups, which Lua 5.4 compiles in linear time.
    const size_t alternatives = symbol == "or" ? left.alternatives + 1 : 0;
    if (alternatives > OR_GROUP && alternatives % OR_GROUP == 1) {
        if (alternatives > OR_GROUP + 1) out.insert(symbol_at - 1, ")");
        out += '(';
    }
    Expression right = expression(right_priority);
    prepare(right);

    if (wraps_later) {
        // Lua 4.0 subtracts a short number by adding its negative, which an "add" tag method can tell.
        if (symbol == "-" && right.kind == Kind::numeral) out.replace(symbol_at, 1, "+ -");
        move_to_last_line(symbol_at - 1, right.start);
        left.kind = Kind::arithmetic;
        left.top = symbol == "*" ? PRODUCT_5_4 : SUM_5_4;
    } else if (symbol == "/" || symbol == "^") {
        enclose(left, global(symbol == "/" ? helper::WRAP : helper::POWER) + "(", ")");
        left.kind = Kind::value;
        left.top = ATOMIC;
    } else if (symbol == "or") {
        left.kind = Kind::either;
        left.top = OR_5_4;
    } else if (symbol == "and") {
        left.kind = Kind::value;
        left.top = AND_5_4;
    } else {
        if (negated) enclose(left, " not(", ")");
        left.kind = Kind::test;
        left.top = negated ? UNARY_5_4 : COMPARISON_5_4;
    }
    left.alternatives = alternatives;
}

/// Lua 5.4 parses a run of concatenations by recursion, so a long one goes to a helper that concatenates alike.
void Translator::concatenation(Expression& left) {
    constexpr int RIGHT_OF_CONCATENATION = 4;
    constexpr std::string_view SEPARATOR = " .. ", COMMA = " ,  ";
    make_value(left);
    std::vector<size_t> separators;
    size_t last_start = 0;
    while (token.is("..")) {
        advance();
        separators.push_back(out.size());
        out += SEPARATOR;
        Expression right = expression(RIGHT_OF_CONCATENATION);
        make_value(right);
        last_start = right.start;
    }
    // Lua 5.4 gives the whole the line of the last operator.
    move_to_last_line(separators.back(), last_start);
    left.top = CONCAT_5_4;
    if (separators.size() >= LONG_CONCATENATION) {
        for (const size_t at : separators) out.replace(at, SEPARATOR.size(), COMMA);
        enclose(left, global(helper::CONCAT) + "(", ")");
        left.top = ATOMIC;
    }
    left.kind = Kind::value;
    left.alternatives = 0;
}

void Translator::make_value(Expression& expression) {
    switch (expression.kind) {
    // See open_operators for a result that is not a number.
    case Kind::arithmetic: enclose(expression, "((", wrapping_end()); break;
    case Kind::test: enclose(expression, "(", " and 1 or nil)"); break;
    default: return;
    }
    expression.kind = Kind::value;
    expression.top = ATOMIC;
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
        result.kind = Kind::table;
    } else if (accept("function")) {
        function_body(line, false);
    } else if (!copy("nil")) {
        fail("<expression> expected");
    }
    return result;
}

/// Parentheses do not cut a call down to one value, as they would in Lua 5.4. A run of them is read in a loop, and
/// within it those that Lua 5.4 would not need are left out.
Translator::Expression Translator::parenthesised() {
    size_t open = 0;
    while (accept("(")) open++;
    Expression inner = expression();
    for (;;) {
        expect(")");
        open--;
        const BinaryOperator* next = open > 0 ? binary_operator(token) : nullptr;
        if (open > 0 && (token.is(")") || (next && keeps_whole(inner, next->symbol)))) {
            if (next) operations(inner, 0);
            continue;
        }
        if (inner.kind != Kind::call) {
            enclose(inner, "(", ")");
            inner.top = ATOMIC;
        }
        if (open == 0) return inner;
        operations(inner, 0);
    }
}

/// Whether the translation of `symbol` applied to `left` leaves `left` its left operand without parentheses.
bool Translator::keeps_whole(const Expression& left, std::string_view symbol) {
    const bool wraps_later = symbol == "+" || symbol == "-" || symbol == "*";
    const bool becomes_value = left.kind == Kind::test || (left.kind == Kind::arithmetic && !wraps_later);
    const int top = becomes_value ? int{ATOMIC} : left.top;
    if (symbol == "^" || symbol == "or" || (symbol == "and" && left.kind == Kind::either)) return true;
    if (symbol == "and") return top >= AND_5_4;
    if (symbol == "..") return top > CONCAT_5_4;
    if (symbol == "+" || symbol == "-") return top >= SUM_5_4;
    if (symbol == "*" || symbol == "/") return top >= PRODUCT_5_4;
    return top >= COMPARISON_5_4;
}

Translator::Expression Translator::variable_or_call() {
    Expression result{mark()};
    const size_t calls_before = calls;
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
            if (calls == calls_before) move_to_last_line(result.start);
            calls++;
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

/// At most one list and one record, in either order, with a semicolon between them. Lua 4.0 stores the items in an
/// order of its own, so the helper is handed them all in one list, keys and values alternating in the record.
/// Constructors written as items of another come into its list, and the shape of the whole tells the helper which
/// items make which table; so a tree of them needs no recursion from Lua 5.4.
void Translator::constructor() {
    using enum Part::Fields;
    const int line = token.line;
    const size_t start = out.size();
    expect("{");
    out += global(helper::TABLE) + "({";
    const size_t items_start = out.size();
    std::string shape = "(";
    const Part first = constructor_part(shape);
    Part second;
    if (accept(";")) {
        shape += '|';
        second = constructor_part(shape);
        if (second.fields == first.fields && first.fields != none) fail("invalid constructor syntax");
    }
    expect_closing("}", "{", line);
    shape += ')';

    const auto count_of = [&](Part::Fields fields) {
        return (first.fields == fields ? first.count : 0) + (second.fields == fields ? second.count : 0);
    };
    const int items = count_of(list), pairs = count_of(record);
    finish_constructor({start, items_start, out.size(), std::move(shape)}, items, pairs,
                       first.fields == record && items > 0);
}

/// Turns the text that `written` describes, so far the prefix of a flat constructor and the items, into a call of the
/// helper that suits it, and keeps what an outer constructor needs to take the items in.
void Translator::finish_constructor(Constructor written, int items, int pairs, bool record_first) {
    const size_t flat_prefix = written.items_start - written.start;
    if (items + pairs == 0) {
        out.erase(--written.items_start, 1);
        written.items_end--;
        out += ")";
    } else if (written.shape.find('(', 1) != written.shape.npos) {
        const std::string tree_prefix = global(helper::TABLES) + "({";
        out.replace(written.start, flat_prefix, tree_prefix);
        written.items_start = written.start + tree_prefix.size();
        written.items_end = out.size();
        out += "}," + quoted(written.shape) + ")";
    } else {
        out += "}," + std::to_string(items) + "," + std::to_string(pairs) + (record_first ? ",1" : "") + ")";
    }
    last_constructor = std::move(written);
}

Translator::Part Translator::constructor_part(std::string& shape) {
    const auto part_ends = [this] { return token.is(";") || token.is("}"); };
    if (part_ends()) return {};

    const bool is_record = token.is("[") || (token.kind == Token::Kind::name && look_ahead().is("="));
    Part part{is_record ? Part::Fields::record : Part::Fields::list};
    shape += is_record ? 'R' : 'L';
    do {
        if (!is_record) {
            constructor_item(shape);
        } else if (accept("[")) {
            constructor_item(shape);
            expect("]");
        } else if (token.kind == Token::Kind::name) {
            out += quoted(expect_name()) + ',';
            shape += 'v';
        } else {
            fail("<name> or `[' expected");
        }
        if (is_record) {
            expect("=");
            constructor_item(shape);
        }
        part.count++;
    } while (accept(",") && !part_ends());
    return part;
}

/// Every item gives one value, even a call.
void Translator::constructor_item(std::string& shape) {
    Expression item = value();
    if (item.kind == Kind::table) return take_in_constructor(shape);
    if (item.kind == Kind::call) enclose(item, "(", ")");
    out += ',';
    shape += 'v';
}

/// Leaves the items of the constructor that has just been written where it stood, and takes its shape.
void Translator::take_in_constructor(std::string& shape) {
    const Constructor& inner = last_constructor;
    out.erase(inner.items_end);
    out.erase(inner.start, inner.items_start - inner.start);
    shape += inner.shape;
}

} // namespace dialect
