// The history of the protocol: what servers gained, each with the last version that lacked it.
#pragma once

#include "core/version.h"

namespace feature {
// Entries stand in ascending order of their bounds, and several features may share one bound. Keep
// a new entry in its place, so that neighbours can be compared at a glance.
constexpr version_type depth_colour{4, 4, 1, 5};
constexpr version_type sector_colour{4, 4, 1, 6};
constexpr version_type rogue_encumbrance{4, 4, 2, 0};
constexpr version_type dump_suffix{4, 4, 2, 0};
constexpr version_type account_commands{4, 4, 2, 2};
constexpr version_type guarded_suicide{4, 4, 2, 3};
constexpr version_type escaped_map_runs{4, 4, 3, 0, 0, 5};
constexpr version_type recommended_stats{4, 4, 3, 1};
constexpr version_type store_symbol{4, 4, 4, 0};
constexpr version_type skill_flags{4, 4, 4, 1};
constexpr version_type long_item_names{4, 4, 4, 2};
constexpr version_type alternative_sound{4, 4, 5, 0};
constexpr version_type sound_types{4, 4, 5, 1};
constexpr version_type sound_volume{4, 4, 5, 3};
constexpr version_type traits{4, 4, 5, 10};
constexpr version_type item_directions{4, 4, 5, 10};
constexpr version_type mimic_directions{4, 4, 5, 10};
constexpr version_type clear_actions{4, 4, 5, 10};
constexpr version_type kept_skill_folds{4, 4, 6, 2};
constexpr version_type long_listings{4, 4, 7, 0};
constexpr version_type long_stock_names{4, 4, 7, 0};
constexpr version_type open_parties{4, 4, 7, 0};
constexpr version_type partial_take_off{4, 4, 7, 0};
constexpr version_type stored_skill_folds{4, 4, 8, 2};
constexpr version_type preferred_immunity{4, 4, 9, 1};
// Differs from preferred_immunity only in the trailing numbers, so a server at exactly this
// version has that feature but still lacks this one.
constexpr version_type big_map{4, 4, 9, 1, 0, 1};
constexpr version_type listed_character_modes{4, 4, 9, 2};
constexpr version_type look_at_position{4, 4, 9, 3};
constexpr version_type high_flicker_flags{4, 5, 1, 1};
constexpr version_type birth_descriptions{4, 5, 1, 1};
constexpr version_type artifact_numbers{4, 5, 2, 0};
constexpr version_type character_name{4, 5, 2, 0};
constexpr version_type filtered_item_requests{4, 5, 2, 0};
constexpr version_type guild_options{4, 5, 2, 0};
constexpr version_type monster_level_filter{4, 5, 4, 0};
constexpr version_type more_options{4, 5, 5, 0};
constexpr version_type auto_inscription{4, 5, 5, 0};
constexpr version_type level_start_experience{4, 5, 6, 0, 0, 1};
constexpr version_type alternative_music{4, 5, 6, 0, 0, 1};
constexpr version_type default_answers{4, 5, 6, 0, 0, 1};
constexpr version_type dungeon_themes{4, 5, 6, 0, 0, 1};
constexpr version_type listed_character_locations{4, 5, 7, 0};
} // namespace feature

inline bool server_has(const version_type& feature) { return is_newer_than(server_version, feature); }
