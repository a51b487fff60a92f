-- The schools, their spells, and the books that hold them. The server knows a spell by its place in the list,
-- counted from 0, so new spells go at the end.

local mana = {name = "Mana", skill = SKILL_MANA}
local conveyance = {name = "Conveyance", skill = SKILL_CONVEYANCE}
local divination = {name = "Divination", skill = SKILL_DIVINATION}

SCHOOLS = {mana, conveyance, divination}

-- A spell may ask for a `direction`, for an `item` (with this prompt, among those that the function `filter` accepts),
-- or a `question`, whose answer goes to the server as 1 or 0.
SPELLS = {
	{
		name = "Manathrust I", school = mana, level = 1, mana = 2, fail = 10, direction = TRUE,
		description = {"Hurls a bolt of raw mana."},
	},
	{
		name = "Manathrust II", school = mana, level = 8, mana = 6, fail = 25, direction = TRUE,
		description = {"Hurls a heavy bolt of raw mana."},
	},
	{
		name = "Phase Door", school = conveyance, level = 1, mana = 2, fail = 15,
		description = {"Moves you a short way in an instant."},
	},
	{
		name = "Identify", school = divination, level = 1, mana = 4, fail = 20,
		item = "Identify which item? ", filter = "is_any_item",
		description = {"Reveals the nature of one item."},
	},
	{
		name = "Manathrust III", school = mana, level = 25, mana = 15, fail = 45, direction = TRUE,
		description = {"Hurls a bolt of raw mana that few can withstand."},
	},
	{
		name = "Teleport", school = conveyance, level = 5, mana = 8, fail = 30, question = "Stay within sight?",
		description = {"Moves you far across the level,", "or only as far as you can see."},
	},
	{
		name = "Sense Monsters", school = divination, level = 3, mana = 3, fail = 15,
		description = {"Shows the creatures near you."},
	},
}

-- By the book's sval.
BOOKS = {
	[0] = {"Manathrust I", "Manathrust II", "Phase Door", "Identify"},
	[1] = {"Manathrust III", "Teleport", "Sense Monsters"},
}

function is_any_item(item) return item.tval ~= 0 and TRUE or FALSE end
