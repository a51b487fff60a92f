/*
 * Saves the character's birth choices as a heading line and then one number per line, and reads
 * them back. Both directions go through each_number, which alone fixes the order of the numbers.
 */
#include "files/birth_file.h"

#include "console/top_line.h"
#include "core/format.h"
#include "core/version.h"
#include "platform/files.h"
#include "platform/library.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

std::string birth_file_path(std::string_view name) { return user_file(with_extension(safe_file_name(name), ".dna")); }

/// In the order of the file's lines.
void each_number(BirthChoices& choices, auto&& visit) {
    // Changing this order would make existing files load their numbers into the wrong fields.
    for (int16_t* number : {&choices.sex, &choices.pclass, &choices.race, &choices.trait}) visit(*number);
    for (int16_t& number : choices.stat_order) visit(number);
}

} // namespace

void save_birth_file(std::string_view name) {
    std::string text = format("Character birth file for Quellor v%s\n", release_number());
    each_number(character, [&](int16_t number) { text += format("%d\n", number); });

    if (!write_file(birth_file_path(name), text)) c_msg_print("Saving character birth dna failed!");
}

std::optional<BirthChoices> load_birth_file(std::string_view name) {
    std::istringstream lines(read_file(birth_file_path(name)).value_or(""));
    // The heading is skipped unchecked. A missing or empty file has none and ends here.
    if (std::string heading; !std::getline(lines, heading)) return std::nullopt;

    // What a damaged file lacks must not pass for the first class or race.
    BirthChoices choices{.race = -1, .pclass = -1};
    // After one failed read the stream stays failed, so that number and all later ones keep their
    // initial values.
    each_number(choices, [&](int16_t& number) {
        if (int16_t value; lines >> value) number = value;
    });
    return choices;
}
