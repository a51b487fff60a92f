-- Runs at login, and again whenever the server has sent new scripts.

vesk_dofile(Ind, "descriptions.lua")
vesk_dofile(Ind, "spells.lua")
vesk_dofile(Ind, "casting.lua")

-- A server's own additions; without the file nothing happens.
vesk_dofile(Ind, "server.lua")
