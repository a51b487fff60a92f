-- The server list. The meta server answers with
--   <meta><server host="..." port="..."><name/><notes/><players/></server>...</meta>

local DEFAULT_PORT = 18348
local FIRST_ROW = 3
local MAX_SHOWN = 9 -- two rows each

local servers_in = function(reply)
	local servers = {n = 0}
	local list = xml.children(xml.parse(reply), "meta")[1]
	if not list then return servers end

	local entries = xml.children(list, "server")
	for i = 1, entries.n do
		if entries[i].attributes.host and servers.n < %MAX_SHOWN then tinsert(servers, entries[i]) end
	end
	return servers
end

local port_of = function(server)
	return tonumber(server.attributes.port or "") or %DEFAULT_PORT
end

local one_line = function(server, child)
	local text = gsub(xml.child_text(server, child), "[%c%s]+", " ")
	return text
end

function meta_display(reply)
	local servers = %servers_in(reply)
	c_prt(TERM_L_BLUE, servers.n > 0 and "Servers:" or "No servers are listed.", 1, 1)
	for i = 1, servers.n do
		local server, row = servers[i], %FIRST_ROW + 2 * (i - 1)
		local players = tonumber(%one_line(server, "players")) or 0
		c_prt(TERM_WHITE, format("%c) %s", strbyte("a") + i - 1, %one_line(server, "name")), row, 1)
		c_prt(TERM_SLATE, format(" %s:%d", server.attributes.host, %port_of(server)), row, 34)
		c_prt(TERM_L_GREEN, format(" %d player%s", players, players == 1 and "" or "s"), row, 66)
		c_prt(TERM_L_UMBER, %one_line(server, "notes"), row + 1, 4)
	end
	c_prt(TERM_WHITE, "Choose a server by its letter, Q to type an address, or ESC to leave.", 22, 1)
	return servers.n
end

-- `index` counts from 0.
function meta_get(reply, index)
	local server = %servers_in(reply)[index + 1]
	if server then return server.attributes.host, %port_of(server) end
end
