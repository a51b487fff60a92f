// Names for players who cannot think of one.
#pragma once

#include <string>

std::string create_random_name();
