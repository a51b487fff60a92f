/*
 * Makes the spell and school tables reachable from scripts: `school` and `spell` look up an entry,
 * new_school and new_spell fill one, and two more functions do the arithmetic of casting.
 */
#include "script/binding/binder.h"
#include "script/packages.h"
#include "script/record_names.h"
#include "script/spell_tables.h"

using namespace binding;

void tolua_spells_open(lua_State* L) {
    define_constants(L, {{"DEFAULT_RADIUS", 18}});
    define_classes<spell_type, school_type>(L);
    dialect::define_functions(L, {BOUND(new_school),
                                  BOUND(new_spell),
                                  {"spell", bound<grab_spell_type>},
                                  {"school", bound<grab_school_type>},
                                  BOUND_WITH_INDEX(lua_get_level),
                                  BOUND_WITH_INDEX(lua_spell_chance)});
}
