#include "e2e/installed.h"

#include "core/text.h"
#include "desktop/font.h"
#include "platform/files.h"
#include "platform/ini.h"

#include <iostream>
#include <map>

namespace {

/// The pixels of a cell, as '#' and ' '.
using Shape = std::string;

// The cursor's frame may lie on the outermost pixels, so they do not count.
Shape shape_of(Size cell, auto is_ink) {
    Shape shape;
    for (int y = 1; y < cell.hgt - 1; y++)
        for (int x = 1; x < cell.wid - 1; x++) shape += is_ink(x, y) ? '#' : ' ';
    return shape;
}

// Maps each glyph's shape to its character. emplace keeps the first entry, so if two glyphs differ
// only on the outermost pixels, both read as the one with the lower code.
std::map<Shape, char> printable_shapes(const Font& font) {
    std::map<Shape, char> shapes;
    for (char ch = ' '; ch <= '~'; ch++)
        shapes.emplace(shape_of(font.cell, [&](int x, int y) { return font.glyph(ch)[y * font.cell.wid + x]; }), ch);
    return shapes;
}

} // namespace

Installed::Installed() {
    // SDL loads libdbus, which never frees its tables.
    write_file("leaks.supp", "leak:libdbus-1.so\n");
    // Set before run, since a process receives its environment when it starts.
    setenv("LSAN_OPTIONS", "suppressions=leaks.supp:print_suppressions=0", true);

    CAVRUND_DIR_XTRA_FONT = "lib/xtra/font";
    folder.install();
}

Installed::~Installed() {
    // Members are destroyed after this body, so the client's output and the window can still be
    // read here. The client is absent if the test failed before starting it.
    if (!HasFailure()) return;
    if (client) std::cout << "The program wrote:\n" << client->output();
    if (desktop.shows(MAIN)) std::cout << "The main window shows:\n" << text();
}

void Installed::run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"./quellor", "-q"});
    // emplace first destroys a Process left from an earlier run, so one test may start the program
    // several times.
    client.emplace(arguments, "client.log");
}

void Installed::run_past_sound_hint(std::vector<std::string> arguments) {
    run(std::move(arguments));
    dismiss("Warning");
}

std::string Installed::start_server() {
    // Port 0 leaves the choice to the system, so the real ports are read from the server's first
    // line, each as the number after its label. list_port is kept for ask_server_for_list.
    server.emplace(std::vector<std::string>{STANDIN, "--game-port", "0", "--list-port", "0"}, "server.log");
    const std::string line = server->first_line();
    const auto port_after = [&](std::string_view label) {
        return leading_number(skip(line, line.find(label) + label.size()));
    };
    list_port = port_after("list port ");
    return "127.0.0.1:" + std::to_string(port_after("game port "));
}

void Installed::ask_server_for_list() const {
    // Throws if quellor.ini already exists.
    std::filesystem::copy_file("quellor.ini.default", "quellor.ini");
    IniFile ini("quellor.ini");
    ini.set("Online", "meta", "127.0.0.1:" + std::to_string(list_port));
    if (!ini.save()) throw std::runtime_error("cannot write quellor.ini");
}

std::string Installed::text(std::string_view title) const {
    // Static, so the font and its shapes are prepared once and shared by later calls.
    static const auto font = load_font(DEFAULT_FONT);
    static const auto characters = printable_shapes(*font);

    const int border = title == MAIN ? 2 : title == "Warning" || title == "Error" ? 0 : 1;
    const Area area = desktop.area(title);
    const std::vector<uint32_t> pixels = desktop.pixels(title, area.wid, area.hgt);
    // Gives empty text when there are no pixels, so a caller that waits simply tries again.
    if (pixels.empty()) return "";

    std::string lines;
    for (int top = border; top + font->cell.hgt < area.hgt; top += font->cell.hgt, lines += '\n')
        for (int left = border; left + font->cell.wid < area.wid; left += font->cell.wid) {
            // A pixel other than 0 counts as ink, so text is recognised in whatever colour it is
            // drawn.
            const uint32_t* corner = &pixels[top * area.wid + left];
            auto found = characters.find(shape_of(font->cell, [&](int x, int y) { return corner[y * area.wid + x]; }));
            // A cell that matches no glyph, such as a picture tile, becomes "?".
            lines += found == characters.end() ? '?' : found->second;
        }
    return lines;
}

void Installed::see(const std::string& wanted, std::string_view title) const {
    await('"' + wanted + "\" in " + std::string(title), [&] { return contains(text(title), wanted); });
}

void Installed::answer(const std::string& question, std::string_view keys) const {
    // The question has to be on the screen first, and the main window needs the focus, or the keys
    // would go elsewhere.
    see(question);
    desktop.focus(MAIN);
    desktop.type(keys);
}

void Installed::dismiss(std::string_view caption) const { desktop.close(caption); }

std::string Installed::setting(const char* section, const char* key) const {
    return IniFile("quellor.ini").text(section, key, "(none)");
}
