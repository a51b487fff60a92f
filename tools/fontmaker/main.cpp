// Makes one of the client's .FON fonts from X11 bitmap fonts.
#include "fontmaker/bitmap_font.h"
#include "fontmaker/fon_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The order of the sources matters: the first sets the cell size, and an earlier one wins where
// two have the same character.
void make_font(const std::filesystem::path& output, int scale, const std::vector<std::string>& sources) {
    BitmapFont font;
    for (const std::string& source : sources) add_glyphs(font, source);
    add_map_glyphs(font);

    std::ofstream file(output, std::ios::binary);
    file << fon_file(scaled(font, scale), output.stem());
    // A failed opening or write leaves the stream in a failed state, so this one test after
    // flushing covers them all.
    if (!file.flush()) throw std::runtime_error("cannot write " + output.string());
}

} // namespace

int main(int argc, char** argv) {
    // atoi() gives 0 for text that is no number, which ends here too.
    if (argc < 4 || std::atoi(argv[2]) < 1) {
        std::fputs("usage: fontmaker OUTPUT.FON SCALE SOURCE.pcf.gz...\n", stderr);
        return 2;
    }

    try {
        make_font(argv[1], std::atoi(argv[2]), {argv + 3, argv + argc});
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "fontmaker: %s\n", failure.what());
        return 1;
    }
}
