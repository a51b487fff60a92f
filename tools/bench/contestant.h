// A program under measurement: alone on a desktop of its own, and connected over loopback to us, who play its server.
#pragma once

#include "bench/framebuffer.h"
#include "e2e/process.h"
#include "e2e/virtual_desktop.h"
#include "standin/link.h"

#include <optional>
#include <string>
#include <vector>

/// The desktop on which programs are started from now on.
struct Stage {
    Stage();

    VirtualDesktop desktop;
    Framebuffer screen;
};

class Contestant {
public:
    virtual ~Contestant() = default;

    /// Returns when the probe key has arrived on the wire.
    virtual void await_key() { link->read_byte(); }

    /// Answers what the program has sent of its own accord.
    virtual void attend() {}

    /// The bytes that make it draw one of the scene's maps; none when it draws nothing.
    virtual std::string map_bytes(int) const { return ""; }

    Stage stage;
    std::optional<Process> process;
    std::optional<Link> link;

protected:
    /// Starts the program, and takes the connection that it has made to `listener` or is about to make.
    void start(std::vector<std::string> command, const Listener& listener);
};
