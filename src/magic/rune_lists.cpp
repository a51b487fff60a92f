/*
 * Builds the text of the two lists from which a runespell is composed. imperative_lines prints the
 * table of imperatives as it stands, and takes from the elements only the skill that decides each
 * colour. form_lines turns the flags into one Runespell, then runs through the forms and has
 * form_line price each. There info_of picks a format by form, projection and enhancement,
 * figures_of works out the numbers, and filled_in joins the two. The state of p_ptr, such as mana
 * and anti-magic, also shows in the lines, so they hold only for the moment at which they are
 * built.
 */
#include "magic/rune_lists.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/random.h"
#include "model/player.h"
#include "model/runespell.h"

#include <array>
#include <cstdlib>

namespace {

// Has a member for each number that a format may ask for, so that the tables below can name a
// figure by a pointer to member.
struct Figures {
    int damage, dice, sides, radius, duration;
};

using Figure = int Figures::*;
constexpr Figure DAM = &Figures::damage;
constexpr Figure DICE = &Figures::dice;
constexpr Figure SIDES = &Figures::sides;
constexpr Figure RAD = &Figures::radius;
constexpr Figure DUR = &Figures::duration;

/// What a spell does: a format and the figures that it takes.
struct Info {
    // Each %d needs its entry in `figures`, in the same order.
    std::string_view text;
    // Places left out are null member pointers, which filled_in skips.
    std::array<Figure, 4> figures{};
};

struct InfoPair {
    Info plain;
    Info enhanced;
};

// For formats of the shape "%d+%dd%d": the duration first, then dice and sides.
constexpr Info lasting(std::string_view text) { return {text, {DUR, DICE, SIDES}}; }

// As r_types.
constexpr InfoPair FORM_INFO[]{
    {{" dam %dd%d", {DICE, SIDES}}, {" dam %dd%d beam", {DICE, SIDES}}},
    {{" dam %d rad %d dur %d", {DAM, RAD, DUR}}, {" dam %d rad %d dur %d", {DAM, RAD, DUR}}},
    {{" dam %d rad %d", {DAM, RAD}}, {" dam %d rad %d", {DAM, RAD}}},
    {{""}, {""}}, // a sign goes by its projection
    {{" dam %d rad %d", {DAM, RAD}}, {" warding"}},
    {{" dam %d dur %d", {DAM, DUR}}, {" dam %d", {DAM}}},
    {{" rune resist"}, {" rune misc"}},
};

// As r_projections.
constexpr InfoPair SIGN_INFO[]{
    {{" call light dam %d rad %d", {DAM, RAD}}, {" starlite dam %dd%d", {DICE, SIDES}}},
    {{" call dark dam %d rad %d", {DAM, RAD}}, {" invis dur %dd%d", {DICE, SIDES}}},
    {{" tele %d", {RAD}}, {" teleport"}},
    {{" obliteration"}, {" genocide"}},
    {{" polymorph self"}, lasting(" chaotic brand dur %d+%dd%d")},
    {{" remove curses"}, {" remove *curses*"}},
    {{" monster confusion"}, {" identify"}},
    {{" anchor dur %d", {DUR}}, {" tele-forward"}},
    {lasting(" res electricity dur %d+%dd%d"), lasting(" lightning brand dur %d+%dd%d")},
    {lasting(" res fire dur %d+%dd%d"), lasting(" fire brand dur %d+%dd%d")},
    {{" neutralize poison"}, {" regen pow %d dur %d", {DAM, DUR}}},
    {{" tele-to rad %d", {RAD}}, {" tele-forward"}},
    {lasting(" res cold dur %d+%dd%d"), lasting(" frost brand dur %d+%dd%d")},
    {lasting(" res acid dur %d+%dd%d"), lasting(" acid brand dur %d+%dd%d")},
    {lasting(" res poison dur %d+%dd%d"), lasting(" poison brand dur %d+%dd%d")},
    {{" +%d speed dur %d+%dd%d", {DAM, DUR, DICE, SIDES}}, {" recharging pow %d", {DAM}}},
    {{" disarm rad %d", {RAD}}, {" disarming"}},
    {{" earthquake rad %d", {RAD}}, {" dig"}},
    {{" unmagic"}, {" cancellation"}},
    {{" +%d AC dur %dd%d", {DAM, DICE, SIDES}}, {" reflect dur %dd%d", {DICE, SIDES}}},
    {lasting(" resistance dur %d+%dd%d"), lasting(" power brand dur %d+%dd%d")},
};

// Both tables are indexed directly by form and projection, so a row added to r_types or
// r_projections without one here stops the build. The order of the rows is not checked.
static_assert(std::size(FORM_INFO) == r_types.size() && std::size(SIGN_INFO) == r_projections.size());

// A sign with a projection of its own takes its text from SIGN_INFO. Everything else, including a
// sign whose projection lies outside that table, falls back to the row of its form, which is blank
// for signs.
Info info_of(const Runespell& spell, FormListFor purpose) {
    const bool is_sign = spell.type == FORM_SIGN && has_index(SIGN_INFO, spell.projection);
    // The enhanced chaos sign is worded differently in the macro list, so this case has to come
    // before the table lookup.
    if (is_sign && spell.projection == PROJ_CHAOS && spell.enhanced() && purpose == FormListFor::macro) {
        return lasting(" chaos brand dur %d+%dd%d");
    }

    const InfoPair& pair = is_sign ? SIGN_INFO[spell.projection] : FORM_INFO[spell.type];
    return spell.enhanced() ? pair.enhanced : pair.plain;
}

// The damage dice are rolled here only to feed the duration. The figures keep the dice and sides
// themselves, so the roll never shows as damage.
Figures figures_of(const Runespell& spell) {
    const RuneDamage damage = rspell_damage(spell);
    Figures figures{.damage = damage.fixed,
                    .dice = damage.dice,
                    .sides = damage.sides,
                    .radius = rspell_radius(spell),
                    .duration = rspell_duration(spell, damroll(damage.dice, damage.sides))};
    if (spell.type == FORM_CLOUD && spell.enhanced()) {
        // Multiplies before dividing, since integer division drops the fraction: 25 becomes 75 / 2
        // = 37, where 25 / 2 * 3 would give 36.
        figures.damage = figures.damage * 3 / 2;
        figures.duration *= 2;
    }
    return figures;
}

std::string filled_in(const Info& info, const Figures& figures) {
    std::vector<FormatArgument> arguments;
    // Collects the arguments in the order of the table entry, which is the order in which the
    // format consumes them.
    for (Figure figure : info.figures) {
        if (figure) arguments.emplace_back(figures.*figure);
    }
    return vstrnfmt(0, info.text, arguments);
}

/// Shows the gravest thing that stands in the way of casting.
char form_colour(const Runespell& spell, int diff, int mana) {
    // The first test that holds decides, so a spell that is both too hard and too dear shows 'D',
    // not 'o'. Sigils are exempt from the anti-magic test.
    if (diff < 1) return 'D';
    if (p_ptr->anti_magic && spell.type != FORM_SIGIL) return 'r';
    if (mana < rspell_cost(spell)) return 'o';
    return rspell_penalty() ? 'y' : 'G';
}

std::string form_line(const Runespell& spell, FormListFor purpose) {
    const int level = rspell_level(spell);
    const int diff = rspell_diff(spell.skill, level);
    const int mana = purpose == FormListFor::macro ? p_ptr->msp : p_ptr->csp;
    // The letter after \377 is the colour. The first number counts from 1 at the level where the
    // spell becomes possible: skill 12 against level 10 gives 3.
    return format("\377%c%c) %-7s %5d %4d %3d%%", form_colour(spell, diff, mana), 'a' + spell.type,
                  r_types[spell.type].name, spell.skill - level + 1, rspell_cost(spell),
                  rspell_fail(spell, diff, rspell_penalty())) +
           filled_in(info_of(spell, purpose), figures_of(spell));
}

/// Gives a modifier its sign, and the width of two digits.
const char* modifier_prefix(int modifier) {
    // A negative number brings its own minus, so only a plus is added here. 5 becomes " +5", -5
    // becomes " -5", 15 becomes "+15" and -15 stays as it is.
    if (modifier >= 0) return modifier < 10 ? " +" : "+";
    return modifier > -10 ? " " : "";
}

} // namespace

std::vector<std::string> imperative_lines(uint16_t element_flags) {
    const int skill = rspell_skill(flags_to_elements(element_flags));

    std::vector<std::string> lines;
    for (const r_imperative& entry : r_imperatives) {
        // Cost, damage, duration and energy are multiplied by ten to read as percentages, so 8
        // shows as 80%. The radius is a plain number whose sign is printed apart from its absolute
        // value, which puts a "+" before zero as well.
        lines.push_back(format("\377%c%c) %-10s %5d %3d%% %s%d%% %5d%% %5s%d %7d%% %5d%%",
                               entry.level < skill ? 'G' : 'D', 'a' + lines.size(), entry.name, entry.level,
                               entry.cost * 10, modifier_prefix(entry.fail), entry.fail, entry.damage * 10,
                               entry.radius < 0 ? "-" : "+", std::abs(entry.radius), entry.duration * 10,
                               entry.energy * 10));
    }
    return lines;
}

std::vector<std::string> form_lines(uint16_t element_flags, uint16_t modifier_flags, FormListFor purpose) {
    Runespell spell{.projection = flags_to_projection(element_flags),
                    .imperative = flags_to_imperative(modifier_flags),
                    .skill = rspell_skill(flags_to_elements(element_flags))};

    std::vector<std::string> lines;
    // The form itself is the loop counter: the same spell is priced once per form, while elements,
    // imperative and skill stay fixed.
    for (spell.type = 0; spell.type < std::ssize(r_types); spell.type++) lines.push_back(form_line(spell, purpose));
    return lines;
}
