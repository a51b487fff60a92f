-- The debug library sees the script's own frames and locals.
function caller() local info = getinfo(2); return info.name, info.namewhat, info.currentline, info.what end
function named() return caller() end
print(named())
local frozen = function() return %named, %caller end
local info = getinfo(frozen)
print(info.nups, info.linedefined, info.short_src, info.currentline, getinfo(print).what, getinfo(1).what, getinfo(2))

function locals(a, ...)
	for i = 5, 5 do
		for k, v in {"x"} do
			local names = ""
			for n = 1, 20 do names = names .. (getlocal(1, n) or "") .. " " end
			print(gsub(names, " +$", ""), setlocal(1, 1, "set"), a, setlocal(1, 50, 1))
		end
	end
end
locals(1)

trace = ""
setlinehook(function(line) trace = trace .. line .. "=" .. getinfo(2).currentline .. " " end)
local a = 1
a = a + 1
setlinehook()
setcallhook(function(event) trace = trace .. event .. ":" .. getinfo(2).name .. " " end)
strlen(a + 1)
setcallhook()
print(trace .. "end")
