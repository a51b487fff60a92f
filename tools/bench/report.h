// Prints the results.
#pragma once

#include "bench/probes.h"

struct Figure {
    const char* title;
    Samples quellor, xterm, bare_loop; // empty for one that does not take part
    const Samples Figure::*rival;
    double greatest_ratio;
};

void print_heading();

/// One line: the medians, and Quellor's ratio to the rival beside the goal.
void print(const Figure& figure);

void print(const char* title, const Flood& flood);
