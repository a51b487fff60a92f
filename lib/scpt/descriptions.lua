-- What character creation says about each race, class and trait: up to 12 lines, of which 50 columns show.

local races = {
	Human = {
		"Humans are found wherever there is a road. They",
		"have no great gifts and no great flaws, and take",
		"to any calling.",
	},
	Elf = {
		"Elves are slight, quick and long of memory. Magic",
		"comes easily to them, but they cannot take many",
		"blows.",
	},
	Dwarf = {
		"Dwarves are strong, hardy and at home beneath the",
		"ground. They have little patience for books or for",
		"strangers.",
	},
	Hobbit = {
		"Hobbits are small, nimble and easily overlooked.",
		"What they lack in strength they make up for with a",
		"steady hand.",
	},
}

local classes = {
	Warrior = {
		"Warriors trust in steel. They fight better and",
		"last longer than anyone else, and leave the spells",
		"to others.",
	},
	Mage = {
		"Mages cast spells from books. They are frail at",
		"first, and live by keeping their enemies at a",
		"distance.",
	},
	Rogue = {
		"Rogues move unheard, open what is locked, and",
		"strike when nobody is looking.",
	},
	Priest = {
		"Priests pray for healing and protection, and can",
		"hold their own with a mace when prayer is not",
		"enough.",
	},
}

local traits = {
	["N/A"] = {"This race has no traits to choose from."},
	["Stone-born"] = {
		"The stone-born come from the deepest halls, and",
		"are as patient and as hard to move as the rock",
		"around them.",
	},
	["Forge-born"] = {
		"The forge-born grew up beside the furnaces, and",
		"know good metal at a glance.",
	},
}

-- `line` counts from 0.
local reader_of = function(descriptions)
	return function(title, line) return %descriptions[title] and %descriptions[title][line + 1] or "" end
end

get_race_diz = reader_of(races)
get_class_diz = reader_of(classes)
get_trait_diz = reader_of(traits)
