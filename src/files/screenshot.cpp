/*
 * Saves the terminal's cells as an XHTML page in the user directory. title_for settles the file
 * name, numbering it when the name ends in the number places, and page_of turns the cells into
 * escaped text with one span for each run of equal colour. xhtml_screenshot then writes the page
 * and tells the player.
 */
#include "files/screenshot.h"

#include "console/top_line.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/version.h"
#include "platform/files.h"
#include "platform/library.h"
#include "term/flicker.h"
#include "term/term.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view NUMBER_PLACES = "????";
constexpr char EXTENSION[] = ".xhtml";

constexpr uint32_t UNKNOWN_COLOUR = 0xF0F0F0;

constexpr std::string_view PAGE_HEAD = R"(<?xml version="1.0" encoding="iso-8859-1"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta name="GENERATOR" content="Quellor %s"/>
<title>)";
constexpr char BODY_BEGIN[] = R"(</title>
</head>
<body>
<pre style="color: #ffffff; background-color: #000000; font-family: monospace">
)";
// The leading </span> closes the last span that page_of opened.
constexpr char BODY_END[] = "</span>\n</pre>\n</body>\n</html>\n";

/// The game's fonts draw this control character as the dot of a floor.
constexpr char FLOOR_DOT = 31;

// Takes the highest number in use plus one and leaves gaps alone: 0001 and 0003 lead to 0004.
std::string next_numbered_name(std::string_view base) {
    int highest = 0;
    for (const std::string& file : list_directory(CAVRUND_DIR_USER).value_or(std::vector<std::string>())) {
        // A file name no longer than the base yields NUL at this index, which is no digit. Names
        // with other text behind the base are passed over.
        if (prefix(file, base) && suffix(file, EXTENSION) && is_digit(file[base.size()])) {
            highest = std::max(highest, leading_number(skip(file, base.size())));
        }
    }
    // Four digits are the least width, so 9999 is followed by 10000.
    return format("%s%04d", base, saturate(int64_t{highest} + 1));
}

std::string title_for(std::string_view name) {
    constexpr size_t LONGEST_BASE = 200;
    if (!suffix(name, NUMBER_PLACES)) return cut(name, LONGEST_FILE_STEM);
    name.remove_suffix(NUMBER_PLACES.size());
    // The base is cut before the search, so that the names compared are those that get written.
    return next_numbered_name(cut(name, LONGEST_BASE));
}

void append_escaped(std::string& page, char c) {
    switch (c) {
    case FLOOR_DOT: page += '.'; break;
    case '&': page += "&amp;"; break;
    case '<': page += "&lt;"; break;
    case '>': page += "&gt;"; break;
    // Control characters become blanks, since XML 1.0 forbids most of them. The cast keeps bytes
    // from 128 up from passing for negative numbers; they go out unchanged under the declared
    // iso-8859-1.
    default: page += static_cast<uint8_t>(c) < ' ' || c == '\177' ? ' ' : c;
    }
}

std::string span_tag(uint8_t attr) {
    const uint8_t colour = flick_colour(attr);
    return format(R"(<span style="color: #%06x">)",
                  has_index(COLOUR_RGB, colour) ? COLOUR_RGB[colour] : UNKNOWN_COLOUR);
}

std::string page_of(const term_win& screen, std::string_view title) {
    std::string page = format(PAGE_HEAD, release_number());
    for (char c : title) append_escaped(page, c);
    page += BODY_BEGIN;

    // Starting with the first cell's colour avoids an empty span at the top. The screen must have
    // at least one cell.
    uint8_t attr = screen.at(0, 0).attr;
    page += span_tag(attr);
    for (int y = 0; y < screen.hgt; y++) {
        for (const Cell& cell : screen.row(y)) {
            // exchange gives the old colour for the comparison and stores the new one, which
            // span_tag then uses.
            if (std::exchange(attr, cell.attr) != cell.attr) page += "</span>" + span_tag(attr);
            append_escaped(page, cell.ch);
        }
        page += '\n';
    }
    return page + BODY_END;
}

/// As opposed to a file that could not be created at all.
bool is_short_write(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO; }

} // namespace

void xhtml_screenshot(std::string_view name) {
    // Cleared before anything can fail, so the request for silence covers one screenshot.
    const bool silent = std::exchange(silent_dump, false);
    const std::string title = title_for(name);

    // On failure errno is read straight after this call; a library call in between could change
    // it.
    if (write_file(user_file(title + EXTENSION), page_of(Term->scr, title), {.keep_backup = true})) {
        // Silence holds back just this message; a short write is still reported.
        if (!silent) c_msg_format("Screenshot saved to %s.xhtml", title);
    } else if (is_short_write(errno)) {
        std::fputs("fwrite failed\n", stderr);
        c_msg_print("\377rScreenshot could not be written!");
    }
}
