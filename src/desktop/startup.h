// From the command line to the first frame.
#pragma once

[[noreturn]] void run_client(int argc, char** argv);
