// Full-screen viewers of text from the server.
#pragma once

/// Shows the message of the day until a key is pressed, after a delay in hundredths of a second.
void show_motd(int delay = 0);

/// Browses the server's listing of a SPECIAL_LINE_ kind.
void peruse_file(int listing);

/// The browser's last row, which says where in the listing the page lies.
void display_listing_footer();
