-- The names of the sound and music events, as sound.cfg and music.cfg use them.
-- The server sends an event's place in its list, counted from 0.

local sounds = {
	"page", "warning", "rain_soft", "rain_storm", "snow_soft", "snow_storm", "browse", "browse_book",
	"hit", "miss", "kill", "death", "level_up", "eat", "quaff", "read_scroll",
	"cast_spell", "open_door", "stairs", "coins",
}

local music = {"town", "dungeon", "wilderness", "night", "battle"}

function get_sound_name(index) return %sounds[index + 1] or "" end

function get_music_name(index) return %music[index + 1] or "" end

function get_sound_index(name)
	for position, known in %sounds do
		if known == name then return position - 1 end
	end
	return -1
end
