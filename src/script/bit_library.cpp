#include "script/bit_library.h"

#include "script/binding/binder.h"
#include "script/dialect/errors.h"
#include "script/dialect/numbers.h"

using binding::bound;

namespace {

constexpr int shift_mask = 31;

int32_t intAnd(int32_t a, int32_t b) { return a & b; }
int32_t intOr(int32_t a, int32_t b) { return a | b; }
int32_t intXor(int32_t a, int32_t b) { return a ^ b; }
int32_t intBitNot(int32_t b) { return ~b; }
int32_t intShiftl(int32_t a, int32_t b) { return a << (b & shift_mask); }
int32_t intShiftr(int32_t a, int32_t b) { return a >> (b & shift_mask); }
int32_t shift_in_zeros(int32_t a, int32_t b) { return dialect::wrapped(static_cast<uint32_t>(a) >> (b & shift_mask)); }

// In 64 bits, because the smallest number divided by -1 overflows.
int32_t intMod(int32_t a, int32_t b) { return dialect::wrapped(int64_t{a} % b); }

// Checks the arguments as the standard libraries do, where `bound` would insist on exactly two.
template <int32_t (*operation)(int32_t, int32_t)>
int lenient(lua_State* L) {
    const int32_t a = dialect::number_argument(L, 1);
    lua_pushinteger(L, operation(a, dialect::number_argument(L, 2)));
    return 1;
}

template <lua_CFunction divide>
int unless_by_zero(lua_State* L) {
    if (dialect::to_number(L, 1) && dialect::to_number(L, 2) == 0) dialect::raise(L, "attempt to divide by zero");
    return divide(L);
}

} // namespace

void open_bit_library(lua_State* L) {
    dialect::define_functions(L, {{"imod", unless_by_zero<lenient<intMod>>},
                                  {"lshift", lenient<intShiftl>},
                                  {"rshift", lenient<shift_in_zeros>},
                                  {"arshift", lenient<intShiftr>},
                                  {"mod", unless_by_zero<bound<intMod>>},
                                  {"band", bound<intAnd>},
                                  {"bor", bound<intOr>},
                                  {"bxor", bound<intXor>},
                                  {"bshl", bound<intShiftl>},
                                  {"bshr", bound<intShiftr>},
                                  {"bnot", bound<intBitNot>}});
}
