// What a client without a front end needs around it, in the rig and in the fuzzers.
#pragma once

#include <string>
#include <string_view>

/// Opens the eight terminals, and gives the options, the keymaps and the random numbers their first values.
void set_up_client(int (*terminal_requests)(int request, int value));

/// Makes `root` the library, with all its folders and no files.
void create_library(const std::string& root);

/// Copies a folder of the shipped lib/, such as "scpt", into the library.
void copy_shipped(std::string_view folder);
