/*
 * Maps Xvfb's screen file into memory for reading, so that looking at pixels needs no request to
 * the X server. Both copying and comparing go through row(), which finds a line of an area by
 * counting back from the end of the mapping. The mapping lasts as long as the object.
 */
#include "bench/framebuffer.h"

#include "bench/scene.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

Framebuffer::Framebuffer(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "Xvfb_screen0";
    length = file_size(path);

    // A failed open gives -1, which mmap refuses, so the one check below covers both calls.
    const int descriptor = open(path.c_str(), O_RDONLY);
    file = mmap(nullptr, length, PROT_READ, MAP_SHARED, descriptor, 0);
    // The mapping stays valid without the descriptor, and even after the file is deleted, as Stage
    // does.
    close(descriptor);
    if (file == MAP_FAILED) throw std::runtime_error("cannot map " + path.string());
}

Framebuffer::~Framebuffer() { munmap(file, length); }

std::span<const uint32_t> Framebuffer::row(Area area, int y) const {
    // The pixels are the last thing in the file.
    const auto* end = reinterpret_cast<const uint32_t*>(static_cast<const char*>(file) + length);
    // For the top line of the screen this goes back 1280 rows of 1950 pixels.
    return {end - (SCREEN_HGT - area.y - y) * SCREEN_WID + area.x, static_cast<size_t>(area.wid)};
}

Picture Framebuffer::copy(Area area) const {
    Picture picture;
    for (int y = 0; y < area.hgt; y++) std::ranges::copy(row(area, y), std::back_inserter(picture));
    return picture;
}

// The picture must hold wid * hgt pixels, as copy() of an equally large area gives.
bool Framebuffer::shows(Area area, const Picture& picture) const {
    for (int y = area.hgt - 1; y >= 0; y--)
        if (!std::ranges::equal(row(area, y), std::span(picture).subspan(y * area.wid, area.wid))) return false;
    return true;
}
