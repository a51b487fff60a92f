/*
 * Signals the player, falling back in steps: from warning_page to page, and from there to the
 * terminal's noise.
 */
#include "console/alerts.h"

#include "audio/sound.h"
#include "console/inkey.h"
#include "model/options.h"
#include "term/term.h"

void bell() {
    Term_fresh();
    if (c_cfg.ring_bell) Term_xtra(TERM_XTRA_NOISE, 0);
    flush();
}

void page() {
    if (!c_cfg.audio_paging || !sound_page()) Term_xtra(TERM_XTRA_NOISE, 0);
}

void warning_page() {
    if (!sound_warning()) page();
}
