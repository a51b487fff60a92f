/*
 * Builds the texts that the client can page through and sends them a page at a time. send_listing
 * turns the kind in a request into a Listing through listing_of. Low kinds are answered at once
 * with a title and lines. Kinds from first_request on are stored in the Game and only announced;
 * the lines follow when the client asks for the kind `requested`. The message of the day serves
 * both as the news and as part of the login.
 */
#include "standin/listings.h"

#include <algorithm>

namespace {

// The client sends these numbers, so they must not be renumbered. first_request is a boundary
// rather than a listing: 16 is stored and announced, while 5 is answered directly.
enum Kind { none = 0, players = 3, requested = 4, scores = 5, help = 6, first_request = 10, news = 16 };

// An octal escape ends after three digits, so the letter behind \377 stays a character of its own.
// A hexadecimal escape would swallow the B of "\377BO".
const Lines things_to_try = {
    "  \377yArrows\377w  walk; with Shift, run        \377yi e\377w    pack and equipment",
    "  \377yq E r\377w   quaff, eat, read             \377yw t\377w    wear and take off",
    "  \377yg d\377w     pick up and drop             \377ym b\377w    use a skill, browse a book",
    "  \377yC G\377w     character sheet, skills      \377y: P\377w    chat, party",
    "  \377yM ~\377w     map, knowledge and lore      \377y= %\377w    options, macros",
    "  \377y?\377w       help                         \377yCtrl+X\377w leave the game",
    "",
    "  Walk into \377o1\377w to shop, into \377y8\377w to go home and into the well \377BO\377w to make a wish.",
    "  A ring \377B=\377w lies in the square, and it rains by the pond in the south-east.",
};

// The empty first line separates these keys from things_to_try when the help joins the two.
const Lines further_keys = {
    "",
    "  \377ya\377w       aim a wand",
    "  \377yI\377w       examine an item",
    "  \377yk\377w       destroy an item",
    "  \377y{ }\377w     inscribe an item, remove the inscription",
    "  \377y&\377w       edit the automatic inscriptions",
    "  \377yR\377w       rest, which restores hit points and mana",
    "  \377yS\377w       search while walking",
    "  \377y@ #\377w     players online, high scores",
    "  \377yTab\377w     lag-o-meter",
    "  \377yCtrl+P\377w  earlier messages",
    "  \377yCtrl+O\377w  earlier chat",
    "  \377yCtrl+R\377w  redraw the screen",
    "  \377yCtrl+T\377w  take a screenshot",
    "  \377yCtrl+U\377w  audio mixer",
    "  \377yQ\377w       end this character's life and see the tombstone",
};

// Takes the first operand by value, so the constant lists stay unchanged when they are joined.
Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Long enough to need several pages even with the big map.
Lines high_scores() {
    Lines lines;
    for (int rank = 1; rank <= 100; rank++)
        lines.push_back("  " + std::to_string(rank) + ". Villager " + std::to_string(rank) + ", with " +
                        std::to_string(10000 / rank) + " points");
    return lines;
}

Listing listing_of(const Game& game, int kind) {
    switch (kind) {
    case players: return {"Players online", {"  " + game.hero.name + ", in Millbrook"}};
    // Before anything has been stored this is an empty listing, of which only the blank title is
    // sent.
    case requested: return game.requested_listing;
    case scores: return {"High scores", high_scores()};
    case help: return {"Things to try in Millbrook", things_to_try + further_keys};
    case news: return {"News", message_of_the_day()};
    default: return {"Listing " + std::to_string(kind), {"  The stand-in server keeps no such list."}};
    }
}

} // namespace

Lines message_of_the_day() {
    const Lines heading = {
        "",
        "  \377GWelcome to Quellor",
        "",
        "  This is the stand-in server: one quiet town, Millbrook, in which to try the",
        "  client. There are no monsters, and all is forgotten when the server stops.",
        "",
        "  \377UThings to try",
        "",
    };
    // Makes 20 lines in all. The login sends exactly 23 rows, so only three more would fit before
    // the last ones are cut off.
    return heading + things_to_try + Lines{"", "", "  \377sPress any key."};
}

void send_listing(Game& game, const Fields& fields) {
    // Takes the place of a line number in the title's packet; the text lines count from 0 at the
    // top of each page.
    constexpr int title_line = -1;

    int kind = fields[0];
    if (kind == none) return;
    Listing listing = listing_of(game, kind);
    if (kind >= first_request) {
        game.requested_listing = listing;
        return game.link.send(PKT_SPECIAL_OTHER);
    }

    int total = listing.lines.size();
    int page_size = std::min(game.view_rows - 2, total);
    int first = std::clamp(fields[1], 0, total - page_size);
    game.link.send(PKT_SPECIAL_LINE, "ddbI", total, title_line, light_umber, listing.title);
    for (int line = 0; line < page_size; line++)
        game.link.send(PKT_SPECIAL_LINE, "ddbI", total, line, white, listing.lines[first + line]);
}
