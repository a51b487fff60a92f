// The measurements. Each is the same code for every contestant, and the contestants take turns, so that whatever
// else the machine is doing falls on all of them alike.
#pragma once

#include "bench/contestant.h"
#include "bench/quellor.h"

#include <vector>

using Samples = std::vector<double>;
using Field = std::vector<Contestant*>;
using CommandFor = std::vector<std::string> (*)(int port);

// These give the samples of each contestant, in the order of the field.

/// Milliseconds from starting a program until it has connected.
std::vector<Samples> start_times(const std::vector<CommandFor>& field);

/// Percent of one processor, second by second.
std::vector<Samples> idle_loads(const Field& field);

/// Milliseconds from pressing a key until its byte or packet has been received.
std::vector<Samples> key_times(const Field& field);

/// Milliseconds from sending a map until the screen holds every pixel of it. All must draw the very same pixels.
std::vector<Samples> map_times(const Field& field);

/// In MiB.
double resident_memory(const Contestant& contestant);

struct Flood {
    double seconds;
    Samples key_times; // of keys pressed while packets were waiting
    Samples memory;    // after each tenth of the packets
};

Flood flood(Quellor& quellor, void (Quellor::*send)(int count), int packets);
