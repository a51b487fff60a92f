#include "receive/listing.h"

#include "console/key_wait.h"
#include "console/print.h"
#include "core/features.h"
#include "core/numbers.h"
#include "dialogs/pager.h"
#include "model/listing.h"
#include "model/map.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "term/term.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr int TITLE_LINE = -1;

/// The most lines that fit between the title and the footer.
int full_page() { return screen_hgt - 1; }

bool listing_is_open() { return special_line_type != SPECIAL_LINE_NONE; }

/// A line beyond the page is a hint: it tells how many lines belong together, which a page must not part.
void fit_page_to_groups(int hint) {
    const int group = hint - full_page() + 1;
    special_page_size = group <= full_page() ? full_page() - full_page() % group : full_page();
}

void keep_last_page_full() {
    const int64_t last_page = int64_t{max_line} - special_page_size;
    if (cur_line > last_page && cur_line < max_line) cur_line = std::max(saturate(last_page), 0);
}

void put_line(int line, uint8_t attr, std::string_view text) {
    if (line == TITLE_LINE) return c_put_str(attr, text, 0, 0);

    // A shorter page leaves up to two blank rows below the title.
    const int row = line + 1 + (special_page_size != full_page()) + (special_page_size < full_page() - 1);
    Term_erase(0, row);
    c_put_str(attr, text, row, 0);
}

} // namespace

int Receive_special_other() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;

    peruse_file(SPECIAL_LINE_OTHER);
    return 1;
}

int Receive_special_line() {
    uint8_t code, attr;
    int32_t total, line;
    std::string text;
    const std::string_view layout = server_has(feature::long_listings) ? "%c%d%d%c%I" : "%c%hd%hd%c%I";
    if (int status = Packet_scanf(rbuf, layout, code, total, line, attr, text); status <= 0) return status;

    if (line >= full_page()) {
        fit_page_to_groups(line);
        return 1;
    }

    total = std::max(total, 0); // a count of lines, drawn in the footer
    const KeptCursor cursor;
    if (std::exchange(max_line, total) != total && listing_is_open()) display_listing_footer();
    if (line == full_page() - 1) special_page_size = full_page();
    keep_last_page_full();
    yield_to_key_wait = std::exchange(inkey_max_line, false);
    if (listing_is_open()) put_line(line, attr, text);
    return 1;
}
