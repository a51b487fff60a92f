// The .FON format: a 16-bit executable without code, whose one resource is a font of format version 2.
#pragma once

#include "fontmaker/bitmap_font.h"

#include <string>

std::string fon_file(const BitmapFont& font, const std::string& face_name);
