/*
 * Makes a name by joining one random entry from each of three tables, in the order first, middle,
 * last; "Mir", "a" and "n" give "Miran".
 */
#include "session/random_name.h"

#include "core/random.h"

#include <span>
#include <string_view>

namespace {

// These entries alone begin with a capital, which gives the finished name its own.
constexpr std::string_view FIRST_SYLLABLES[]{
    "Ab", "Ac", "Ad",  "Af", "Agr", "Ast", "As", "Al",   "Adw", "Adr", "Ar", "B",   "Br", "C",   "Cr",  "Ch", "Cad",
    "D",  "Dr", "Dw",  "Ed", "Eth", "Et",  "Er", "El",   "Eow", "F",   "Fr", "G",   "Gr", "Gw",  "Gal", "Gl", "H",
    "Ha", "Ib", "Jer", "K",  "Ka",  "Ked", "L",  "Loth", "Lar", "Leg", "M",  "Mir", "N",  "Nyd", "Ol",  "Oc", "On",
    "P",  "Pr", "R",   "Rh", "S",   "Sev", "T",  "Tr",   "Th",  "V",   "Y",  "Z",   "W",  "Wic"};

// "ira" is listed twice here, and "wyr" twice among the last syllables, which doubles their
// chance.
constexpr std::string_view MIDDLE_SYLLABLES[]{
    "a",    "ae", "au", "ao", "are", "ale", "ali", "ay",  "ardo", "e",   "ei", "ea", "eri", "era", "ela", "eli", "enda",
    "erra", "i",  "ia", "ie", "ire", "ira", "ila", "ili", "ira",  "igo", "o",  "oa", "oi",  "oe",  "ore", "u",   "y"};

constexpr std::string_view LAST_SYLLABLES[]{
    "a",    "and",  "b",     "bwyn", "baen", "bard", "c",    "ctred", "cred", "ch",  "can",   "d",    "dan",  "don",
    "der",  "dric", "dfrid", "dus",  "f",    "g",    "gord", "gan",   "l",    "li",  "lgrin", "lin",  "lith", "lath",
    "loth", "ld",   "ldric", "ldan", "m",    "mas",  "mos",  "mar",   "mond", "n",   "nydd",  "nidd", "nnon", "nwan",
    "nyth", "nad",  "nn",    "nnor", "nd",   "p",    "r",    "ron",   "rd",   "s",   "sh",    "seth", "sean", "t",
    "th",   "tha",  "tlan",  "trem", "tram", "v",    "vudd", "w",     "wan",  "win", "wyn",   "wyr",  "wyr",  "wyth"};

} // namespace

std::string create_random_name() {
    using Syllables = std::span<const std::string_view>;

    std::string name;
    // The index is bounded by the table's own size, so entries can be added freely, but no table
    // may be empty. The longest result is 4 + 4 + 5 = 13 letters, within the 15 that the name
    // prompt accepts.
    for (Syllables table : {Syllables(FIRST_SYLLABLES), Syllables(MIDDLE_SYLLABLES), Syllables(LAST_SYLLABLES)}) {
        name += table[Rand_div(table.size())];
    }
    return name;
}
