#include "core/numbers.h"
#include "core/version.h"
#include "dialogs/item_prompt.h"
#include "model/items.h"
#include "model/player.h"
#include "model/skills.h"
#include "model/store.h"
#include "model/world.h"
#include "script/binding/binder.h"
#include "script/binding/records.h"
#include "script/dialect/globals.h"
#include "script/host.h"
#include "script/packages.h"
#include "script/player_constants.h"
#include "script/record_names.h"

#include <cstdint>
#include <string_view>
#include <utility>

using namespace binding;

namespace {

// Whether an item was chosen, and its slot or the prompt's negative code. Scripts pass a first argument that
// stands for the slot and is never read.
using Choice = std::pair<bool, int>;

Choice ask_for_item(int, std::string_view prompt, int mode) {
    const ItemChoice choice = c_get_item(prompt, mode);
    return {static_cast<bool>(choice), *choice};
}

Choice get_item_aux(int item, std::string_view prompt, bool equip, bool inven, bool floor) {
    return ask_for_item(item, prompt,
                        (equip ? ITEM_MODE_EQUIP : 0) | (inven ? ITEM_MODE_INVEN : 0) | (floor ? ITEM_MODE_FLOOR : 0));
}

/// Slots -1, -2, ... are the stock of the open store. A slot that does not exist is empty.
object_type item_in(int slot) {
    if (has_index(inventory, slot)) return inventory[slot];
    const int64_t entry = -int64_t{slot} - 1;
    return has_index(store.stock, entry) ? store.stock[entry] : object_type{};
}

int get_inven_sval(int slot) { return item_in(slot).sval; }

int get_inven_pval(int slot) { return item_in(slot).pval; }

int get_inven_xtra(int slot, int n) {
    return has_index(OBJECT_EXTRAS, int64_t{n} - 1) ? item_in(slot).*OBJECT_EXTRAS[n - 1] : 0;
}

/// On the server each player record has its own items; here both show the client's.
void add_inventory_field() {
    using Items = Stored<decltype(inventory)>;
    Stored<player_type>::fields()["inventory"] = {
        .push = [](lua_State* L, void*) { Items::push(L, inventory); },
        .assign = [](lua_State* L, void*, int value) { Items::assign(L, inventory, value); }};
}

} // namespace

void tolua_player_open(lua_State* L) {
    define_player_constants(L);
    define_classes<worldpos, object_type, skill_player, version_type, player_type>(L);
    add_inventory_field();
    Stored<decltype(Players)>::push(L, Players);
    dialect::set_global(L, "Players_real");
    dialect::define_functions(L, {{"get_item_aux", bound<get_item_aux, Takes::players_time>},
                                  {"c_get_item", bound<ask_for_item, Takes::players_time>},
                                  BOUND(lua_set_item_tester),
                                  BOUND_WITH_INDEX(get_inven_sval),
                                  BOUND_WITH_INDEX(get_inven_xtra),
                                  BOUND_WITH_INDEX(get_inven_pval)});
}
