/*
 * Tests the Lua 4 interpreter without the game, running scripts and judging them by what they
 * print and alert. Recorded cases are compared with the output and exit code of the reference; the
 * other tests pin down tracebacks, size limits and the time limit. The interpreter asks one
 * callback for the text of a script and hands alerts to another, so most tests can feed it from a
 * string and read the outcome from a string.
 */
#include "platform/files.h"
#include "platform/processor_time.h"
#include "script/dialect/interpreter.h"
#include "support/rig.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace {

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times--) result += text;
    return result;
}

/// An interpreter without the host. Its files are the cases, and "main", which holds the text being run.
struct Bare {
    // Both callbacks hold this, so a Bare must stay where it was built.
    explicit Bare(std::chrono::milliseconds time_limit = 100s)
        : interpreter({.alert = [this](std::string_view text) { alerts += text; },
                       .read_file = [this](std::string_view name) { return name == "main" ? source : read_case(name); },
                       .time_limit = time_limit}) {}

    static std::optional<std::string> read_case(std::string_view name) {
        return read_file(SOURCE_DIR "/tests/script/cases/" + std::string(name));
    }

    /// Gives what was alerted.
    std::string run(std::string text) {
        // The text must be in place before the run, which fetches it under the name main. Emptying
        // the alerts keeps the result of a second run its own.
        source = std::move(text);
        alerts.clear();
        interpreter.run("main");
        return alerts;
    }

    // Declared before the interpreter whose callbacks use them, so they are built before it and
    // destroyed after it.
    std::string source, alerts;
    dialect::Interpreter interpreter;
};

std::vector<std::string> case_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SOURCE_DIR "/tests/script/cases")) {
        if (entry.path().extension() == ".lua") names.push_back(entry.path().stem());
    }
    // Directories are listed in no set order; sorting gives the tests the same order everywhere.
    std::ranges::sort(names);
    return names;
}

/// A case holds what Lua 4.0.1 printed when it ran the script on its own: its output and its errors as one stream,
/// then the exit code.
class Case : public testing::TestWithParam<std::string> {};

TEST_P(Case, PrintsWhatLua4Printed) {
    // Alerts go to standard output like the script's own printing, so errors land between the
    // printed lines as in the recorded stream.
    const auto to_output = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    };
    dialect::Interpreter interpreter({.alert = to_output, .read_file = Bare::read_case, .time_limit = 100s});
    testing::internal::CaptureStdout();
    const bool succeeded = interpreter.run(GetParam() + ".lua");
    const std::string printed = testing::internal::GetCapturedStdout() + "exit " + (succeeded ? "0" : "1") + "\n";
    // A script without its .out file fails here, as value() throws.
    EXPECT_EQ(printed, Bare::read_case(GetParam() + ".out").value());
}

// The file's stem becomes the test's name, so it may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialect, Case, testing::ValuesIn(case_names()), [](const auto& info) { return info.param; });

TEST(Traceback, NamesEachKindOfFrameAndNoneOfTheRunTimes) {
    EXPECT_EQ(Bare().run("object = settag({}, newtag())\n"
                         "local text = [[two\n"
                         "lines]]\n"
                         "settagmethod(tag(object), 'add', function() error(%text) end)\n"
                         "function object:method() return self + 1 end\n"
                         "local helper = function() object:method() end\n"
                         "foreach({helper}, function(_, f)\n"
                         "  f()\n"
                         "end)\n"),
              "error: two\nlines\n"
              "stack traceback:\n"
              "   1:  function `error' [C]\n"
              "   2:  `add' tag method at line 4 [file `main']\n"
              "   3:  method `method' at line 5 [file `main']\n"
              "   4:  function `f' at line 6 [file `main']\n"
              "   5:  function <7:file `main'> at line 8\n"
              "   6:  function `foreach' [C]\n"
              "   7:  main of file `main' at line 7\n");
}

TEST(Traceback, LosesItsMiddleBeyond22Levels) {
    // The call f(depth - 1) stacks that many frames on the main chunk, giving depth levels. With
    // 23 levels the first 11 and the last 10 stay, and 12 and 13 give way to the dots.
    const auto levels_shown = [](int depth) {
        const std::string text = Bare().run("function f(n) if n == 1 then return 1 / 0 end return f(n - 1) end f(" +
                                            std::to_string(depth - 1) + ")");
        std::string numbers;
        // The level number is right-aligned in four columns; starting two past the line break
        // takes the last three.
        for (size_t at = text.find("traceback:"); (at = text.find("\n ", at + 1)) != text.npos;)
            numbers += text.substr(at + 1, 10) == "       ..." ? " ..." : text.substr(at + 2, 3);
        return numbers;
    };
    EXPECT_EQ(levels_shown(22), "  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22");
    EXPECT_EQ(levels_shown(23), "  1  2  3  4  5  6  7  8  9 10 11 ... 14 15 16 17 18 19 20 21 22 23");
    EXPECT_EQ(levels_shown(30), "  1  2  3  4  5  6  7  8  9 10 11 ... 21 22 23 24 25 26 27 28 29 30");
}

TEST(Limits, WhatOutgrowsALimitIsAnErrorAndTheNextScriptRuns) {
    const std::pair<std::string, std::string> cases[] = {
        {"function f() return f() end f()", "stack overflow"},
        {"function f() foreach({1}, f) end f()", "stack overflow"},
        {"dofile('main')", "stack overflow"},
        {"settagmethod(tag(nil), 'getglobal', function() return unset end) x = unset", "stack overflow"},
        {"call(print, {n = 2147483647})", "too many arguments"},
        {"local s = 'x' while 1 do s = s .. s end", "not enough memory"},
        {"strrep('abc', 2147483647)", "not enough memory"},
        {"strfind(strrep('a', 9999), strrep('a?', 9999))", "pattern too complex"},
        {"sort({1, 2, 3, 4, 5}, function() return 1 end)", "invalid order function"},
        {repeated("do ", 100000), "too many syntax levels"},
        {"x = " + repeated("{", 100000), "too many syntax levels"},
        {"x = " + repeated("f(", 100000), "too many syntax levels"},
        {repeated("if x then ", 300) + repeated("end ", 300), "too many syntax levels (limit=180)"},
        {"x = 1" + repeated("/1", 100000), "too many syntax levels"},
        {"\033Lua", "pre-compiled"},
        {"print(" + repeated("1, ", 300) + "1)", "function or expression too complex"},
    };
    for (const auto& [source, complaint] : cases) {
        Bare bare;
        EXPECT_THAT(bare.run(source), HasSubstr(complaint)) << source.substr(0, 80);
        // The same interpreter must still work after the failure. The quotient wraps to
        // -2147483648, and adding 1 a thousand times gives -2147482648.
        EXPECT_EQ(bare.run("_ALERT((-2147483647 - 1) / -1" + repeated(" + 1", 1000) + ")"), "-2147482648");
    }
}

// Branches count from 0, so 20000 of them match up to 19999, and a v of 20000 falls through to
// else.
std::string else_ifs(int branches) {
    std::string chain = "if v == 0 then _ALERT('0')";
    for (int branch = 1; branch < branches; branch++)
        chain += "\nelseif v == " + std::to_string(branch) + " then _ALERT('" + std::to_string(branch) + "')";
    return chain + "\nelse _ALERT('none') end";
}

TEST(Limits, LongChainsAndDeepNestingThatLua4TakesAreTaken) {
    // In the last row the statement local x ends before y, which leaves 200 targets for two
    // values. y gets 1, the first x gets 2 and the others nil; x ends as 2 because targets are
    // filled from last to first.
    const std::pair<std::string, std::string> cases[] = {
        {"_ALERT(" + repeated("(", 100000) + "'a'" + repeated(")", 100000) + ")", "a"},
        {"x = " + repeated("((", 300) + "1" + repeated(") + 1)", 300) + " _ALERT(x)", "301"},
        {"_ALERT(nil" + repeated(" or nil", 20000) + " or 'b')", "b"},
        {"_ALERT(1" + repeated(" and 1", 20000) + " and 'c')", "c"},
        {"_ALERT(1 or nil" + repeated(" or nil", 150) + " and 'd')", "d"},
        {"_ALERT(''" + repeated(" .. 'e'", 249) + ")", repeated("e", 249)},
        {"x = " + repeated("{", 250) + repeated("}", 250) + " _ALERT(type(x[1][1]))", "table"},
        {"x = {" + repeated("{1, {}; a = {2}},", 300) + "} _ALERT(x[300].a[1] .. getn(x))", "2300"},
        {"v = 19999 " + else_ifs(20000), "19999"},
        {"v = 20000 " + else_ifs(20000), "none"},
        {"v = 7 " + else_ifs(1500), "7"},
        {"local x y, " + repeated("x, ", 198) + "x = 1, 2 _ALERT(x .. y)", "21"},
    };
    for (const auto& [source, alerted] : cases) {
        EXPECT_EQ(Bare().run(source), alerted) << source.substr(0, 80);
    }
}

TEST(Limits, NothingOutlastsTheTimeLimit) {
    // Some rows catch the error with call or replace its handler, and others spend their time
    // inside a single library function. The limit must end them too, so the appended alert is not
    // reached.
    for (const char* source : {
             "while 1 do end",
             "function f(n) if n > 0 then f(n - 1) f(n - 1) end end f(60)",
             "local t = {} for i = 1, 2147483647 do t[1] = i end",
             "for k, v in {1} do k = nil end",
             "while 1 do call(function() while 1 do end end, {}, 'x', nil) end",
             "while 1 do dostring('repeat until nil') end",
             "_ERRORMESSAGE = function() while 1 do end end error('x')",
             "setlinehook(function() while 1 do end end) dostring('x = 1')",
             "strfind(strrep('a', 9999), 'a-a-a-a-a-b')",
             "tinsert({n = 2147483646}, -2147483647, 1)",
             "foreachi({n = 2147483647}, collectgarbage)",
         }) {
        Bare bare(50ms);
        const std::string alerts = bare.run(source + " _ALERT('survived')"s);
        EXPECT_THAT(alerts, StartsWith("error: ")) << source;
        EXPECT_THAT(alerts, Not(HasSubstr("survived"))) << source;
    }
}

TEST(Limits, TheTimeLimitAlsoEndsATranslation) {
    // The closing ? would be a syntax error, so the time message shows that translation stopped
    // before reaching it.
    EXPECT_THAT(Bare(1ms).run(repeated("x = 1 ", 500000) + "?"), HasSubstr("ran for too long"));
}

TEST(Limits, OnlyTheScriptsOwnWorkTakesItsTime) {
    Bare bare(50ms);
    const auto survives = [&](auto pause) {
        // protect gives false when check_time raises its error. Each pause lasts 100 ms against a
        // limit of 50: sleeping uses no processor time, and a Waiting object keeps work from
        // counting while it lives.
        return bare.interpreter.protect([&](lua_State* L) {
            pause();
            dialect::check_time(L);
        });
    };
    const auto be_suspended = [] { std::this_thread::sleep_for(100ms); };
    const auto work = [] {
        for (const auto end = processor_time() + 100ms; processor_time() < end;) {
        }
    };
    const auto work_beneath_a_prompt = [&] {
        const dialect::Interpreter::Waiting waiting(bare.interpreter);
        work();
    };
    EXPECT_TRUE(survives(be_suspended));
    EXPECT_TRUE(survives(work_beneath_a_prompt));
    EXPECT_FALSE(survives(work));
}

} // namespace
