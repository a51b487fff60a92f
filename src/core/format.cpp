/*
 * Walks a format text once from front to back, copying literals and turning each directive into
 * text with the next typed argument. The walk eats the format and the argument list from their
 * fronts, so the order of reads is the order of arguments. Each conversion is first rebuilt as a
 * plain printf specification, then checked against the type of its argument, and only then given
 * to the C library. Any mismatch discards the whole result, while reaching the limit merely cuts
 * it short.
 */
#include "core/format.h"

#include "core/text.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr size_t DEFAULT_MAX = 32767;
// Bounds the rebuilt specification, so a directive that piles up flags or digits without reaching
// its letter counts as a bad format.
constexpr size_t LONGEST_SPEC = 100;
constexpr size_t LONGEST_CONVERSION = 1023;

struct Conversion {
    std::string spec = "%"; // as printf takes it
    bool capitalise = false;
    bool escape = false;
};

/// The C library renders the value, once we know that the conversion fits its type.
template <class Value>
std::string rendered(const std::string& spec, Value value) {
    // snprintf cuts a longer result to fit the buffer, and an error gives the empty text.
    char text[LONGEST_CONVERSION + 1];
    return std::snprintf(text, sizeof text, spec.c_str(), value) < 0 ? "" : text;
}

class Formatter {
public:
    Formatter(size_t limit, std::string_view fmt, std::span<const FormatArgument> arguments)
        : limit(limit), fmt(fmt), arguments(arguments) {}

    std::string run() {
        while (!fmt.empty()) {
            const char c = next_char();
            // For "%%", accept eats the second mark while c still holds the first, so control
            // falls through to the literal branch and one '%' is written.
            if (c == '%' && !accept('%')) {
                if (!follow_directive()) return "";
            } else if (out.size() < limit) {
                out += c;
            } else {
                // A literal that finds the text full ends the walk, so directives after it are
                // neither checked nor carried out.
                break;
            }
        }
        // Moves the text out, so a Formatter is good for one run.
        return std::move(out);
    }

private:
    char next_char() {
        const char c = fmt.front();
        fmt.remove_prefix(1);
        return c;
    }

    // Consumes the character only on a match. The result of next_char then counts as true, since
    // no caller asks for a NUL.
    bool accept(char c) { return fmt.starts_with(c) && next_char(); }

    /// None when the arguments are used up, or the next one has another type.
    template <class T>
    std::optional<T> next_argument() {
        // A mismatch leaves the argument in place, which lets next_pointer try a second type.
        if (arguments.empty() || !std::holds_alternative<T>(arguments.front().value)) return std::nullopt;
        const T value = std::get<T>(arguments.front().value);
        arguments = arguments.subspan(1);
        return value;
    }

    std::optional<const void*> next_pointer() {
        if (const auto pointer = next_argument<int*>()) return *pointer;
        return next_argument<const void*>();
    }

    bool follow_directive() {
        // Both 'n' and 'r' count only directly after the '%'; "%5n" goes on to convert, which
        // rejects it.
        if (accept('n')) {
            const auto count = next_argument<int*>();
            if (count) **count = static_cast<int>(out.size());
            return count.has_value();
        }
        if (accept('r')) {
            const auto handler = next_argument<vstrnfmt_aux_func>();
            // The handler is global, so it stays in force for later calls as well.
            if (handler) vstrnfmt_aux = *handler;
            return handler.has_value();
        }

        const auto conversion = read_conversion();
        const auto text = conversion ? convert(conversion->spec) : std::nullopt;
        // Capitalising works on the rendered text and passes over padding: "%^5s" with "orc" gives
        // "  Orc".
        if (text) append(conversion->capitalise ? capitalised(*text) : *text, conversion->escape);
        return text.has_value();
    }

    std::optional<Conversion> read_conversion() {
        Conversion conversion;
        while (!fmt.empty() && conversion.spec.size() <= LONGEST_SPEC) {
            const char c = next_char();
            if (c == '^') {
                conversion.capitalise = true;
            } else if (c == '/') {
                conversion.escape = true;
            } else if (c == '*') {
                const auto width = next_argument<int32_t>();
                if (!width) break;
                // The width becomes digits in the specification, so -5 turns "%*d" into "%-5d",
                // which aligns to the left.
                conversion.spec += std::to_string(*width);
            } else if (is_digit(c) || is_one_of(c, "-+ #.")) {
                conversion.spec += c;
            } else if (c != 'l') { // a long is as wide as an int here
                conversion.spec += c;
                return conversion;
            }
        }
        return std::nullopt;
    }

    // Each group of letters admits only the stored type that printf expects for it; an unknown
    // letter or a wrong type gives none.
    std::optional<std::string> convert(const std::string& spec) {
        const char letter = spec.back();
        if (is_one_of(letter, "diuoxXc")) {
            if (const auto number = next_argument<int32_t>()) return rendered(spec, *number);
        } else if (is_one_of(letter, "eEfgG")) {
            if (const auto number = next_argument<double>()) return rendered(spec, *number);
        } else if (letter == 's') {
            if (const auto text = next_argument<std::string_view>()) return rendered(spec, std::string(*text).c_str());
        } else if (letter == 'p') {
            if (const auto pointer = next_pointer()) return rendered(spec, *pointer);
        } else if (is_one_of(letter, "vV")) {
            if (const auto pointer = next_pointer()) return vstrnfmt_aux(spec, *pointer);
        }
        return std::nullopt;
    }

    void append(std::string_view text, bool escape) {
        for (char c : text) {
            const bool escaped = escape && (c == '\\' || c == '"');
            // Checks room for the backslash and its character together, so that a pair is never
            // split: with limit 5 and 4 characters written, a plain letter still fits but an
            // escaped quote does not.
            if (out.size() + escaped >= limit) return;
            if (escaped) out += '\\';
            out += c;
        }
    }

    size_t limit;
    std::string_view fmt;
    std::span<const FormatArgument> arguments;
    std::string out;
};

} // namespace

std::string vstrnfmt_aux_dflt(std::string_view, const void* argument) { return format("<<%p>>", argument); }

std::string vstrnfmt(size_t max, std::string_view fmt, std::span<const FormatArgument> arguments) {
    // One less than `max`, so 1024 allows 1023 characters and 1 allows none.
    return Formatter((max ? max : DEFAULT_MAX) - 1, fmt, arguments).run();
}
