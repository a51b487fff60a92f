/*
 * Builds the version strings and orders versions by release number first, with the build number
 * breaking ties.
 */
#include "core/version.h"

#include "core/format.h"

#include <tuple>

namespace {

// The tuple refers to the fields of `version`, so it must not outlive it. Comparison runs from
// left to right: 4.6.0 beats 4.5.8.
auto release(const version_type& version) {
    return std::tie(version.major, version.minor, version.patch, version.extra);
}

} // namespace

void version_build() {
    shortVersion = format("Quellor %s.%d", release_number(), CLIENT_VERSION.extra);
    longVersion = shortVersion + format(" (Compiled %s %s)", __DATE__, __TIME__);
}

std::string release_number() {
    return format("%d.%d.%d", CLIENT_VERSION.major, CLIENT_VERSION.minor, CLIENT_VERSION.patch);
}

bool is_newer_than(const version_type& version, const version_type& other) {
    if (release(version) != release(other)) return release(version) > release(other);
    // With equal releases on different branches, neither version is newer.
    return version.branch == other.branch && version.build > other.build;
}

bool is_same_as(const version_type& version, const version_type& other) {
    return release(version) == release(other) && version.branch == other.branch && version.build == other.build;
}
