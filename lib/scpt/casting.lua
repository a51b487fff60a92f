-- What the client asks about the spells of spells.lua. Spells and schools are numbered from 0.

__schools_num = getn(SCHOOLS)
__tmp_spells_num = getn(SPELLS)

function finish_school(i)
	new_school(i, SCHOOLS[i + 1].name, SCHOOLS[i + 1].skill)
end

function finish_spell(i)
	local given = SPELLS[i + 1]
	new_spell(i, given.name)
	local record = spell(i)
	record.skill_level, record.fail = given.level, given.fail
	record.mana, record.mana_max = given.mana, given.mana
end

function find_spell(name)
	for position, known in SPELLS do
		if known.name == name then return position - 1 end
	end
	return -1
end

-- The level at which the player casts the spell; below 1 it is out of reach.
local level_of = function(s)
	local standing = player.s_info[SPELLS[s + 1].school.skill + 1].value
	return lua_get_level(Ind, s, standing / 10, 50, 0, 0)
end

function is_ok_spell(_, s)
	return SPELLS[s + 1] and %level_of(s) >= 1 and TRUE or FALSE
end

local names_in = function(sval) return BOOKS[sval] or {} end

function book_spells_num2(item, sval) return getn(%names_in(sval)) end

-- `position` counts from 1 here, and from 0 in spell_x2.
function get_spellname_in_book(item, position) return %names_in(get_inven_sval(Ind, item))[position] or "" end

function spell_x2(item, sval, pval, position) return find_spell(%names_in(sval)[position + 1]) end

local LIST_COLUMN = 13

-- Gives the row below the list.
function print_book2(_, item, sval, pval)
	local names = %names_in(sval)
	c_prt(TERM_WHITE, format("   %-22s %-12s %5s %4s %4s", "Name", "School", "Level", "Cost", "Fail"), 1, %LIST_COLUMN)
	for position = 1, getn(names) do
		local s = find_spell(names[position])
		local record, level = spell(s), %level_of(s)
		local fail = lua_spell_chance(Ind, record.fail, level, 1, record.mana, player.csp, A_INT)
		local line = format("%c) %-22s %-12s %5d %4d %3d%%", strbyte("a") + position - 1, record.name,
			SPELLS[s + 1].school.name, level, record.mana, fail)
		c_prt(level >= 1 and TERM_L_GREEN or TERM_L_DARK, line, 1 + position, %LIST_COLUMN)
	end
	prt("", 2 + getn(names), %LIST_COLUMN)
	return 2 + getn(names)
end

function print_spell_desc(s, row)
	local lines = SPELLS[s + 1] and SPELLS[s + 1].description or {}
	for i = 1, getn(lines) do c_prt(TERM_L_BLUE, lines[i], row + i, %LIST_COLUMN) end
	prt("", row + getn(lines) + 1, %LIST_COLUMN)
end

function pre_exec_spell_dir(s) return SPELLS[s + 1].direction or FALSE end

function pre_exec_spell_extra(s)
	local question = SPELLS[s + 1].question
	if not question then return FALSE end
	__pre_exec_extra = get_check2(question, FALSE)
	return TRUE
end

function pre_exec_spell_item(s)
	local given = SPELLS[s + 1]
	if not given.item then return FALSE end
	lua_set_item_tester(0, given.filter)
	local chosen, item = get_item_aux(0, given.item, TRUE, TRUE, FALSE)
	__pre_exec_item = item
	return chosen
end
