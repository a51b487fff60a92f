/*
 * Packs values into a socket buffer and unpacks them by walking the format and the arguments
 * together, one conversion to each argument. Both directions use the same table, so sizes and text
 * bounds agree. The buffer's contents or read position change only after the whole format has been
 * matched. PacketReader extends this over several calls by going back to its starting position
 * when one fails.
 */
#include "net/codec.h"

#include "core/log.h"
#include "core/text.h"

#include <algorithm>

namespace {

struct Conversion {
    std::string_view spec;
    size_t size; // of a number, or the bound of a text
    bool is_signed = false;
    bool is_text = false;
};

constexpr std::array<Conversion, 10> CONVERSIONS{{
    {"%c", 1},
    {"%hd", 2, true},
    {"%hu", 2},
    {"%d", 4, true},
    {"%u", 4},
    {"%ld", 4, true},
    {"%lu", 4},
    {.spec = "%s", .size = 80, .is_text = true},
    {.spec = "%I", .size = 160, .is_text = true},
    {.spec = "%S", .size = 256, .is_text = true},
}};

/// Takes the next conversion off the format; null when there is none that fits the argument.
const Conversion* next_conversion(std::string_view& fmt, bool for_text) {
    for (const Conversion& conversion : CONVERSIONS) {
        if (conversion.is_text != for_text || !fmt.starts_with(conversion.spec)) continue;
        fmt.remove_prefix(conversion.spec.size());
        return &conversion;
    }
    return nullptr;
}

// The highest byte goes first: 0x1234 in two bytes is shifted by 8, then by 0. Bits above `size`
// bytes are lost.
void encode_number(std::string& out, uint32_t number, size_t size) {
    while (size--) out += static_cast<char>(number >> (8 * size));
}

// A text of three bytes takes four; one that reaches the bound is cut there and gets no NUL.
void encode_text(std::string& out, std::string_view text, size_t bound) {
    text = until_nul(text).substr(0, bound);
    out += text;
    if (text.size() < bound) out += '\0';
}

bool decode_number(std::string_view& bytes, const Conversion& conversion, const FieldTarget& target) {
    if (bytes.size() < conversion.size) return false;

    // Starting from -1 extends the sign: FF FE becomes -1, then -2, where an unsigned conversion
    // gives 65534.
    int64_t number = conversion.is_signed && static_cast<int8_t>(bytes.front()) < 0 ? -1 : 0;
    for (char byte : bytes.substr(0, conversion.size)) number = number << 8 | static_cast<uint8_t>(byte);
    target.store(target.variable, number);
    bytes.remove_prefix(conversion.size);
    return true;
}

/// A text that fills its bound has no NUL, and loses its last character.
bool decode_text(std::string_view& bytes, size_t bound, std::string& text) {
    // Without a NUL, find gives npos and the bound decides: for 80 the text keeps 79 bytes, and
    // the 80th is skipped like a terminator.
    const size_t length = std::min(bytes.substr(0, bound).find('\0'), bound - 1);
    if (bytes.size() <= length) {
        text = "ErRoR";
        return false;
    }
    text = bytes.substr(0, length);
    bytes.remove_prefix(length + 1);
    return true;
}

} // namespace

int encode_fields(sockbuf_t& sbuf, std::string_view fmt, std::span<const FieldValue> values) {
    std::string_view rest = fmt;
    std::string packet;
    // The fields gather in `packet`, so a mismatch halfway leaves the socket buffer as it was.
    const bool well_formed = std::ranges::all_of(values, [&](const FieldValue& value) {
        const Conversion* conversion = next_conversion(rest, value.is_text);
        if (conversion && value.is_text) encode_text(packet, value.text, conversion->size);
        if (conversion && !value.is_text) encode_number(packet, value.number, conversion->size);
        return conversion != nullptr;
    });
    if (!well_formed || !rest.empty()) {
        plog_fmt("Error in format string (\"%s\")", fmt);
        return -1;
    }

    // Only a text may take the buffer's last byte.
    const bool ends_in_text = !values.empty() && values.back().is_text;
    // A packet that does not fit gives 0 on a datagram buffer and -1 on others.
    if (packet.size() + (ends_in_text ? 0 : 1) > sbuf.room()) return sbuf.state & SOCKBUF_DGRAM ? 0 : -1;
    sbuf.buf += packet;
    return packet.size();
}

int decode_fields(sockbuf_t& sbuf, std::string_view fmt, std::span<const FieldTarget> targets) {
    const auto bad_format = [fmt] {
        plog_fmt("Error in format string (%s)", fmt);
        return -1;
    };

    std::string_view bytes = sbuf.unread();
    for (const FieldTarget& target : targets) {
        const Conversion* conversion = next_conversion(fmt, target.text != nullptr);
        if (!conversion) return bad_format();
        const bool whole = target.text ? decode_text(bytes, conversion->size, *target.text)
                                       : decode_number(bytes, *conversion, target);
        // The read position has not moved yet, so the same fields can be read again once more
        // bytes are there.
        if (!whole) return 0;
    }
    if (!fmt.empty()) return bad_format();

    // `bytes` is now the unread tail of the buffer, so its length tells where reading goes on.
    sbuf.ptr = sbuf.buf.size() - bytes.size();
    return targets.size();
}

bool PacketReader::read_raw(size_t count, std::string& bytes) {
    if (!ok() || !settle(sbuf.unread().size() >= count)) return false;
    bytes = sbuf.unread().substr(0, count);
    sbuf.ptr += count;
    return true;
}

// Any result that is not positive undoes all steps since the reader was made. A step without
// targets yields 0 and so counts as a failure.
bool PacketReader::settle(int step_result) {
    result = step_result;
    if (!ok()) Sockbuf_rollback(sbuf, sbuf.ptr - start);
    return ok();
}
