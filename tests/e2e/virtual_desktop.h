// An X server of the test's own, and what a player and a window manager can do on it.
#pragma once

#include "e2e/process.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Area {
    int x = 0, y = 0, wid = 0, hgt = 0;

    bool operator==(const Area&) const = default;
};

/// Windows are named by how their titles begin; whatever needs one waits until it is shown.
class VirtualDesktop {
public:
    using Id = unsigned long;

    /// Sets DISPLAY for the programs that are started afterwards.
    explicit VirtualDesktop(const std::filesystem::path& log,
                            const std::string& screen_options = "-screen 0 1366x768x24");
    ~VirtualDesktop();

    bool shows(std::string_view title) const { return find(title) != 0; }
    Area area(std::string_view title) const;

    /// Row by row, 0xRRGGBB; none when the window no longer has that size.
    std::vector<uint32_t> pixels(std::string_view title, int wid, int hgt) const;

    void focus(std::string_view title) const;
    void move(std::string_view title, int x, int y) const;
    void resize(std::string_view title, int wid, int hgt) const;
    void close(std::string_view title) const;
    void minimise(std::string_view title);
    void restore() const;

    /// Holds down the keys of these X names in order, and lets go of them: press({"Control_L", "x"}).
    void press(std::vector<const char*> names) const;
    void type(std::string_view text) const;

    /// Half of a key stroke. A printable character is its own symbol.
    void set_key(Id symbol, bool down) const;

private:
    Id find(std::string_view title) const;
    Id window(std::string_view title) const;
    void strike(const std::vector<Id>& symbols) const;

    Process server;
    struct _XDisplay* display;
    Id minimised = 0;
};
