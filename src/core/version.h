// The client's version, the server's, and how versions compare.
#pragma once

#include <string>

struct version_type {
    int major = 0;
    int minor = 0;
    int patch = 0;
    int extra = 0;
    int branch = 0;
    int build = 0;
    int os = 0;

    /// Shows each field to `visit` with its name; scripts see exactly these.
    void each_field(auto&& visit) {
        visit("major", major);
        visit("minor", minor);
        visit("patch", patch);
        visit("extra", extra);
        visit("branch", branch);
        visit("build", build);
        visit("os", os);
    }
};

constexpr version_type CLIENT_VERSION{4, 5, 8, 0, 0, 1000000};

/// All zero until the server has answered our contact packet.
inline version_type server_version;

inline std::string shortVersion;
inline std::string longVersion;
void version_build();

/// "4.5.8", as window titles and the heads of saved files show it.
std::string release_number();

/// Builds compare only within one branch.
bool is_newer_than(const version_type& version, const version_type& other);
bool is_same_as(const version_type& version, const version_type& other);
