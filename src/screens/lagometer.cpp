/*
 * Shows the lag meter and obeys its keys until a leave key or Tab, marking it as open meanwhile.
 */
#include "screens/lagometer.h"

#include "console/inkey.h"
#include "console/menu_screen.h"
#include "core/scoped_value.h"
#include "dialogs/shared_keys.h"
#include "model/lag.h"
#include "term/saved_screens.h"
#include "view/lagometer.h"

void cmd_lagometer() {
    const MenuScreen screen;
    const ScopedValue open(lagometer_open, true);
    const ScopedValue level(lagometer_screen_level, screen_depth());
    for (;;) {
        display_lagometer(true);
        const int key = inkey();
        if (is_leave_key(key) || key == '\t') return;

        switch (key) {
        case '1': lagometer_enabled = true; break;
        case '2':
            prt_lagometer(PING_UNANSWERED); // first, since a disabled meter draws nothing
            lagometer_enabled = false;
            break;
        // Forgets the stored times but leaves the meter switched on or off as it was; the next
        // round redraws from the zeroes.
        case 'c': ping_times.fill(0); break;
        default: screenshot_key(key);
        }
    }
}
