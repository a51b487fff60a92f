/*
 * Runs Xvfb as a child process and acts on it over a single X connection, as window manager and as
 * keyboard. Operations that name a window go through window(), which polls find() until a shown
 * top-level window has a matching title. The constructor needs the server's first line of output
 * before it can connect, and the destructor disconnects before it stops the server.
 */
#include "e2e/virtual_desktop.h"

#include "e2e/waiting.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <ranges>
#include <span>

namespace {

// Auto-repeat is off (-r): on a busy machine a key could be down for long enough.
std::vector<std::string> server_command(const std::string& screen_options) {
    // exec puts the server in the shell's place, so that signals and the exit code concern the
    // server itself. It picks a free display and prints the number to standard output; dropping
    // the error stream keeps other text out of that first line.
    return {"sh", "-c", "exec Xvfb -displayfd 1 " + screen_options + " -nolisten tcp -noreset -r 2>/dev/null"};
}

std::string title_of(Display* display, Window window) {
    XTextProperty name;
    if (!XGetWMName(display, window, &name)) return "";
    std::string title(name.value, name.value + name.nitems);
    XFree(name.value);
    return title;
}

bool is_shown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

} // namespace

VirtualDesktop::VirtualDesktop(const std::filesystem::path& log, const std::string& screen_options)
    : server(server_command(screen_options), log) {
    // These could lead a client to another video driver, a Wayland session or an input method of
    // the surrounding desktop.
    for (const char* name : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XMODIFIERS"}) unsetenv(name);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    // The number is printed once the server accepts connections; "7" becomes ":7".
    // XOpenDisplay(nullptr) below reads this variable.
    setenv("DISPLAY", (":" + server.first_line()).c_str(), true);
    display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("cannot reach Xvfb");
    // Each request is now completed before its call returns. Otherwise it could sit in the output
    // buffer while a test waits for its effect.
    XSynchronize(display, true);

    // Any window may vanish while we look at it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDesktop::~VirtualDesktop() {
    XCloseDisplay(display);

    // Asked politely, the server removes its socket.
    server.send_signal(SIGTERM);
    // Waits for the orderly end and stores the status, which keeps the destructor of `server` from
    // killing it.
    server.exit_code();
}

VirtualDesktop::Id VirtualDesktop::find(std::string_view title) const {
    Window root, parent, *children, found = 0;
    unsigned count;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    // XQueryTree lists children from bottom to top, so letting later matches win gives the
    // uppermost window.
    for (Window child : std::span(children, count))
        if (title_of(display, child).starts_with(title) && is_shown(display, child)) found = child;
    XFree(children);
    return found;
}

VirtualDesktop::Id VirtualDesktop::window(std::string_view title) const {
    Id found;
    await("the window " + std::string(title), [&] { return (found = find(title)) != 0; });
    return found;
}

Area VirtualDesktop::area(std::string_view title) const {
    // Zeroed, because the window may vanish after the lookup and the request then fills in
    // nothing.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window(title), &attributes);
    return {attributes.x, attributes.y, attributes.width, attributes.height};
}

std::vector<uint32_t> VirtualDesktop::pixels(std::string_view title, int wid, int hgt) const {
    // A rectangle that reaches outside the window is an X error, which the handler ignores, and
    // the result is null. At depth 24 a pixel takes 32 bits, so rows have no padding and 10 by 2
    // pixels are 20 consecutive values.
    XImage* image = XGetImage(display, window(title), 0, 0, wid, hgt, 0xFFFFFF, ZPixmap);
    if (!image) return {};
    auto* first = reinterpret_cast<uint32_t*>(image->data);
    std::vector<uint32_t> copy(first, first + wid * hgt);
    XDestroyImage(image);
    return copy;
}

void VirtualDesktop::focus(std::string_view title) const {
    XSetInputFocus(display, window(title), RevertToPointerRoot, CurrentTime);
}

void VirtualDesktop::move(std::string_view title, int x, int y) const { XMoveWindow(display, window(title), x, y); }

void VirtualDesktop::resize(std::string_view title, int wid, int hgt) const {
    XResizeWindow(display, window(title), wid, hgt);
}

void VirtualDesktop::close(std::string_view title) const {
    // This is the message a window manager sends for its close button. The client decides what to
    // do with it, so the window may stay for a while.
    XEvent event{.xclient{.type = ClientMessage,
                          .window = window(title),
                          .message_type = XInternAtom(display, "WM_PROTOCOLS", false),
                          .format = 32}};
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", false);
    XSendEvent(display, event.xclient.window, false, NoEventMask, &event);
}

// The id is remembered because find() skips unmapped windows, so restore() could not look it up by
// title.
void VirtualDesktop::minimise(std::string_view title) { XUnmapWindow(display, minimised = window(title)); }

void VirtualDesktop::restore() const { XMapWindow(display, minimised); }

void VirtualDesktop::set_key(Id symbol, bool down) const {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down, CurrentTime);
}

void VirtualDesktop::strike(const std::vector<Id>& symbols) const {
    for (Id symbol : symbols) set_key(symbol, true);
    // Released in reverse, so a modifier is held around the whole stroke: Shift down, A down, A
    // up, Shift up.
    for (Id symbol : symbols | std::views::reverse) set_key(symbol, false);
}

void VirtualDesktop::press(std::vector<const char*> names) const {
    std::vector<Id> symbols;
    for (const char* name : names) symbols.push_back(XStringToKeysym(name));
    strike(symbols);
}

void VirtualDesktop::type(std::string_view text) const {
    for (char c : text) {
        // Printable characters are their own key symbols, and Enter, Tab and ESC follow from theirs.
        Id symbol = c < ' ' ? 0xFF00 + c : c;
        // Compares with the symbol the key gives without modifiers: for 'A' that is 'a', so Shift
        // is needed. Enter, 13, became 0xFF0D above and matches its key directly.
        bool shifted = XkbKeycodeToKeysym(display, XKeysymToKeycode(display, symbol), 0, 0) != symbol;
        strike(shifted ? std::vector<Id>{XK_Shift_L, symbol} : std::vector{symbol});
    }
}
