// Runs a script file through the dialect, as a stand-alone interpreter would: what it prints goes to standard output,
// its errors and their tracebacks to standard error, and an error ends it with exit code 1.
#include "platform/files.h"
#include "script/dialect/interpreter.h"

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: run_script FILE\n", stderr);
        return 2;
    }
    using namespace std::chrono_literals;
    dialect::Interpreter interpreter({.alert =
                                          [](std::string_view text) {
                                              std::fwrite(text.data(), 1, text.size(), stderr);
                                              std::fflush(stderr);
                                          },
                                      .read_file = [](std::string_view name) { return read_file(name); },
                                      .time_limit = 1h});
    return interpreter.run(argv[1]) ? 0 : 1;
}
