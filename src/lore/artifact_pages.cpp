#include "lore/artifact_pages.h"

#include "core/colours.h"
#include "core/format.h"
#include "core/text.h"
#include "lore/game_file.h"
#include "model/items.h"
#include "model/server.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view DULL_FLAGS[]{"SPECIAL_GENE", "HIDE_TYPE", "SHOW_MODS", "INSTA_ART", "LEVELS"};

/// The fields of a P line.
struct Powers {
    explicit Powers(const GameLine& line)
        : ac(line.number(0)), dice(cut(line.field(1), 9)), to_hit(line.number(2)), to_dam(line.number(3)),
          to_ac(line.number(4)) {}

    int ac;
    std::string dice;
    int to_hit;
    int to_dam;
    int to_ac;
};

LorePage page_about(const ArtifactEntry& artifact) { return {"\377U" + artifact.name, TERM_L_UMBER}; }

// Takes the combined rarity worked out in lists.cpp, where higher means found more often. With an
// own rarity of 10 and none for the kind, that is 1000 * 1000 / 100 = 10000, which reads Uncommon.
std::string_view rarity_word(int rarity) {
    if (rarity > 100000) return "Common";
    if (rarity >= 10000) return "Uncommon";
    if (rarity > 1000) return "Rare";
    return rarity > 125 ? "Very rare" : "Extremely rare";
}

std::string attack_text(const Powers& powers) {
    return format("To-hit/to-dam: \377s(%+d,%+d)\377u", powers.to_hit, powers.to_dam);
}

// Empty without a bonus, separator included, so callers can append it unchecked.
std::string ac_bonus_text(std::string_view separator, const Powers& powers) {
    return powers.to_ac ? format("%sAC bonus: \377s[%+d]\377u", separator, powers.to_ac) : "";
}

// The first P field is an armour value, but for shields a percentage: a block chance when the
// server has blocking shields, in which case the AC bonus is not shown.
std::string protection_text(int tval, const Powers& powers) {
    if (tval != TV_SHIELD) return format("AC: \377s[%d,%+d]\377u", powers.ac, powers.to_ac);
    if (sflags1 & SFLG1_BLOCKING_SHIELDS) return format("Base block chance: \377s%d%%\377u", powers.ac);
    return format("AC: \377s[%d%%,%+d]\377u", powers.ac, powers.to_ac);
}

// A to-hit of -3 with no to-dam is told as bulkiness; with a to-dam, both go into the attack text.
// A positive to-hit alone adds nothing.
std::string armour_text(int tval, const Powers& powers) {
    std::string text = protection_text(tval, powers);
    if (powers.to_dam != 0) {
        text += ". " + attack_text(powers);
    } else if (powers.to_hit < 0) {
        text += format(". Bulkiness affecting to-hit: \377s(%d)\377u", powers.to_hit);
    }
    return text;
}

std::string weapon_text(const Powers& powers) {
    return format("Damage dice: \377s(%s)\377u. ", powers.dice) + attack_text(powers) + ac_bonus_text(". ", powers);
}

std::string shooter_text(int multiplier, const Powers& powers) {
    return format("Damage/range multiplier: \377s(x%d)\377u. ", multiplier) + attack_text(powers) +
           ac_bonus_text(". ", powers);
}

std::string trinket_text(const Powers& powers) {
    if (powers.to_hit == 0 && powers.to_dam == 0) return ac_bonus_text("", powers);
    return attack_text(powers) + ac_bonus_text(", ", powers);
}

int shooter_multiplier(int sval) {
    constexpr int SV_LONG_BOW = 13, SV_LIGHT_CROSSBOW = 23, SV_HEAVY_CROSSBOW = 24;

    if (sval == SV_HEAVY_CROSSBOW) return 4;
    return sval == SV_LONG_BOW || sval == SV_LIGHT_CROSSBOW ? 3 : 2;
}

// Has to be fed the record's lines in file order. Only the first W line and the first P line
// count, while F lines add up.
class Statistics {
public:
    Statistics(LorePage& page, const ArtifactEntry& artifact)
        : page(page), special_gene(artifact.special_gene), untold_rarity(format("%s. ", rarity_word(artifact.rarity))) {
    }

    void add(const GameLine& line) {
        switch (line.tag()) {
        case 'I': add_kind(line); break;
        case 'W':
            if (!std::exchange(whereabouts_seen, true)) add_whereabouts(line);
            break;
        case 'P':
            if (!std::exchange(powers_seen, true)) add_powers(Powers(line));
            break;
        case 'F': add_flags(line.body()); break;
        }
    }

private:
    /// A shooter's line is kept, because a flag further down may raise its multiplier.
    struct ShooterLine {
        Powers powers;
        int multiplier;
        LorePage::LinePlace place;
    };

    void add_kind(const GameLine& line) {
        tval = line.number(0);
        sval = line.number(1);
        // The rarity goes out with this line and is emptied, so the W line does not repeat it;
        // without a bonus it waits for that W line.
        if (const int bonus = line.number(2)) {
            page.add_line(format("%sMagical bonus (to stats and/or abilities): \377s(%+d)\377u.",
                                 std::exchange(untold_rarity, ""), bonus));
        }
    }

    void add_whereabouts(const GameLine& line) {
        std::string text =
            untold_rarity + (special_gene ? "Carried by a dungeon boss. "
                                          : format("Found around depth: \377s%d\377u. ", line.number(0)));
        // Replaces the whole text, so the rarity and the depth are gone too.
        if (line.number(1) == RARITY_UNFINDABLE) text = "This artifact is unfindable. ";

        // Weights are in tenths of a pound: 125 prints as 12.5 lb.
        const int weight = line.number(2);
        page.add_line(text + format("Weight: \377s%d.%d lb\377u. Value: \377s%d Au\377u.", weight / 10, weight % 10,
                                    line.number(3)));
    }

    void add_powers(const Powers& powers) {
        if (is_armour(tval)) {
            page.add_line(armour_text(tval, powers) + ".");
        } else if (is_melee_weapon(tval) || is_ammunition(tval) || tval == TV_BOOMERANG) {
            page.add_line(weapon_text(powers) + ".");
        } else if (tval == TV_SHOOTER) {
            // The flag counts as 1 if it came before this line; add_flags raises the multiplier if
            // it comes later. A long bow with one XTRA_MIGHT flag thus shows x4 either way.
            const int multiplier = shooter_multiplier(sval) + extra_might;
            shooter = {powers, multiplier, page.add_line(shooter_text(multiplier, powers) + ".")};
        } else if (const std::string text = trinket_text(powers); !text.empty()) {
            page.add_line(text + ".");
        }
    }

    void add_flags(std::string_view flags) {
        constexpr std::string_view WINNERS_ONLY = "WINNERS_ONLY";

        if (!std::exchange(flags_seen, true)) page.begin_flags();
        std::string words = flag_words(flags, DULL_FLAGS);
        if (contains(words, "XTRA_MIGHT")) {
            extra_might = true;
            if (shooter) page.revise_line(shooter->place, shooter_text(++shooter->multiplier, shooter->powers) + ".");
        }
        // The colour code behind the word ends the highlight, so the flags that follow do not take
        // it on.
        if (size_t at = words.find(WINNERS_ONLY); at != words.npos) {
            words.replace(at, WINNERS_ONLY.size(), "\377vWINNERS_ONLY\377s");
        }
        page.add_flags(words);
    }

    LorePage& page;
    bool special_gene;
    std::string untold_rarity; // goes in front of the first line that has room for it
    int tval = 0;
    int sval = 0;
    bool extra_might = false;
    std::optional<ShooterLine> shooter;
    bool whereabouts_seen = false;
    bool powers_seen = false;
    bool flags_seen = false;
};

} // namespace

PasteLines artifact_lore_aux(const ArtifactEntry& artifact) {
    GameFile file(ARTIFACT_FILE, {});
    if (!file.find_record(artifact.code)) return {};

    LorePage page = page_about(artifact);
    page.add_description(file);
    return page.paste_lines();
}

PasteLines artifact_stats_aux(const ArtifactEntry& artifact) {
    // Lines under a $USE_NEW_SHIELDS! condition are left out, so a P line there cannot become the
    // first one, which is the one that counts.
    GameFile file(ARTIFACT_FILE, {.special_servers = true, .old_shields = true});
    if (!file.find_record(artifact.code)) return {};

    LorePage page = page_about(artifact);
    Statistics statistics(page, artifact);
    while (const auto line = file.next_in_record()) statistics.add(*line);
    return page.paste_lines();
}
