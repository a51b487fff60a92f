// What each of the two fuzzers gives the harness.
#pragma once

#include "fuzz/steps.h"

/// Once, with the terminals open and the shipped library in place. Every run starts from the state that this leaves.
void prepare_client();

/// The first one holds a sample of every step that is worth inserting anywhere.
std::vector<Steps> make_seeds();

/// Words that mean something to the code under test.
std::vector<std::string> make_dictionary();

/// It is cut short when the client quits or has used up the steps.
void run_client(const Steps& steps);
