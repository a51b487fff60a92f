/*
 * Gives scripts bitwise operations, shifts and a remainder on 32-bit numbers, in two sets built on
 * the same small C++ functions. The first set reads its arguments through combine_arguments, which
 * folds them from left to right; the second leaves argument handling to the binder's bound
 * template. Both remainders pass through unless_by_zero before they divide.
 */
#include "script/bit_library.h"

#include "script/binding/binder.h"
#include "script/dialect/errors.h"
#include "script/dialect/numbers.h"

#include <cstdint>

using binding::bound;

namespace {

constexpr int SHIFT_MASK = 31;

int32_t intAnd(int32_t a, int32_t b) { return a & b; }
int32_t intOr(int32_t a, int32_t b) { return a | b; }
int32_t intXor(int32_t a, int32_t b) { return a ^ b; }
int32_t intBitNot(int32_t b) { return ~b; }
// Only the low five bits of the count matter, which keeps the shift within the width of the type:
// 33 shifts by 1, and -1 by 31.
int32_t intShiftl(int32_t a, int32_t b) { return a << (b & SHIFT_MASK); }
int32_t intShiftr(int32_t a, int32_t b) { return a >> (b & SHIFT_MASK); }
// Shifting the unsigned value brings in zeros where intShiftr copies the sign: -8 by 1 gives
// 2147483644 here and -4 there.
int32_t shift_in_zeros(int32_t a, int32_t b) { return dialect::wrapped(static_cast<uint32_t>(a) >> (b & SHIFT_MASK)); }

/// In 64 bits, because the smallest number divided by -1 overflows.
int32_t intMod(int32_t a, int32_t b) { return dialect::wrapped(int64_t{a} % b); }

template <lua_CFunction divide>
int unless_by_zero(lua_State* L) {
    // An argument that is no number is not equal to 0, so it falls through to divide, whose own
    // check reports it. A zero must stop here, since % by zero is undefined in C++.
    if (dialect::to_number(L, 1) && dialect::to_number(L, 2) == 0) dialect::raise(L, "attempt to divide by zero");
    return divide(L);
}

using Operation = int32_t (*)(int32_t, int32_t);

int combine_arguments(lua_State* L, Operation operation, int count) {
    // Argument 1 is read whatever the count, so a call with no arguments still meets the check.
    // For band(14, 7, 3) the result goes from 14 to 6 to 2.
    int32_t result = dialect::number_argument(L, 1);
    for (int index = 2; index <= count; index++) result = operation(result, dialect::number_argument(L, index));
    return binding::push_results(L, result);
}

int int_not(lua_State* L) { return binding::push_results(L, intBitNot(dialect::number_argument(L, 1))); }
int int_mod(lua_State* L) { return combine_arguments(L, intMod, 2); }
int int_and(lua_State* L) { return combine_arguments(L, intAnd, lua_gettop(L)); }
int int_or(lua_State* L) { return combine_arguments(L, intOr, lua_gettop(L)); }
int int_xor(lua_State* L) { return combine_arguments(L, intXor, lua_gettop(L)); }
int int_lshift(lua_State* L) { return combine_arguments(L, intShiftl, 2); }
int int_rshift(lua_State* L) { return combine_arguments(L, shift_in_zeros, 2); }
int int_arshift(lua_State* L) { return combine_arguments(L, intShiftr, 2); }

} // namespace

void open_bitlib(lua_State* L) {
    dialect::define_functions(L, {{"bnot", int_not},
                                  {"imod", unless_by_zero<int_mod>},
                                  {"band", int_and},
                                  {"bor", int_or},
                                  {"bxor", int_xor},
                                  {"lshift", int_lshift},
                                  {"rshift", int_rshift},
                                  {"arshift", int_arshift}});
}

// Must run after open_bitlib for its band, bor, bxor and bnot to be the ones that stay. Its bshr
// keeps the sign, unlike rshift.
void define_bound_bit_functions(lua_State* L) {
    dialect::define_functions(L, {{"mod", unless_by_zero<bound<intMod>>},
                                  {"band", bound<intAnd>},
                                  {"bor", bound<intOr>},
                                  {"bxor", bound<intXor>},
                                  {"bshl", bound<intShiftl>},
                                  {"bshr", bound<intShiftr>},
                                  {"bnot", bound<intBitNot>}});
}
