// The memory in which Xvfb keeps its screen. Watching it shows when pixels have arrived, and costs the server nothing.
#pragma once

#include "e2e/virtual_desktop.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

/// Row by row, 0xRRGGBB.
using Picture = std::vector<uint32_t>;

class Framebuffer {
public:
    /// `folder` is what Xvfb was given as -fbdir.
    explicit Framebuffer(const std::filesystem::path& folder);
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    Picture copy(Area area) const;

    /// Looks from the bottom up, so that a picture that is still being drawn is soon found wanting.
    bool shows(Area area, const Picture& picture) const;

private:
    std::span<const uint32_t> row(Area area, int y) const;

    size_t length;
    void* file;
};
