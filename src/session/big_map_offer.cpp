/*
 * Offers the doubled map height when the hint is set and the option is still off. A yes is
 * switched on in c_cfg, applied at once and written to the character's option file; a no changes
 * nothing here.
 */
#include "session/big_map_offer.h"

#include "console/inkey.h"
#include "console/labels.h"
#include "console/print.h"
#include "core/text.h"
#include "files/pref_dumps.h"
#include "files/startup_files.h"
#include "model/launch.h"
#include "model/options.h"
#include "platform/library.h"
#include "term/term.h"
#include "view/immediate_options.h"

namespace {

constexpr Label OFFER[]{
    {3, 10, TERM_ORANGE, "Do you want to double the height of this window?"},
    {5, 10, TERM_YELLOW, "It is recommended to do this on desktops,"},
    {6, 10, TERM_YELLOW, "but it may not fit on small netbook screens."},
    {7, 10, TERM_YELLOW, "You can change this later anytime in the game's options menu."},
    {9, 10, TERM_ORANGE, "Press 'y' to enable BIG_MAP now, 'n' to not enable."},
};

bool ask_for_bigmap_generic() {
    Term_clear();
    draw_labels(OFFER);

    // Any other key is ignored, so the loop can end only with an explicit yes or no.
    int key = inkey();
    while (!is_one_of(key, "yn")) key = inkey();

    Term_clear();
    return key == 'y';
}

/// A front end inside a text terminal cannot resize its window, and does not ask.
bool ask_for_bigmap() { return CAVRUND_SYS != "gcu" && ask_for_bigmap_generic(); }

} // namespace

void offer_big_map() {
    // The tests run from left to right, so the question appears only after both flags have been
    // checked.
    if (!bigmap_hint || c_cfg.big_map || !ask_for_bigmap()) return;

    c_cfg.big_map = true;
    check_immediate_options(option_index(c_cfg.big_map), true, false);
    options_dump(character_option_file());
}
