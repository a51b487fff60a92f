-- Corners of the libraries.
print(gsub("abc", "%w*", "-"))
print(gsub("abc", "", "."))
print(gsub("abc", "^.", "%%"))
print(gsub("ab", ".", function(...) return arg.n end))
print(gsub("a\0b", "%z", "0"))
print(gsub("a", "a", "x\0y") == "x\0y", gsub("a", "a", "x%") == "x\0")
print(strfind("abab", "(ab)%1$"))
print(strfind("x-]y", "[]%-]+"))
print(strfind("f(x)", "()x"))
print(strfind("<a><b>", "<(.-)>", -3))
print(strfind("colour", "colou?r"), strfind("abc", "", 4))
print(format("%2$s %1$s %x", "a", "255"), format("%u|%+.3d|%#o|%-3c|", -1, 5, 8, 65))
print(strlen(format("%.s|%.s|%.1s", strrep("a", 100), "ab", strrep("c", 100))))
print(format("%q", "a\nb\0"), strsub("abc", -10, 10), strsub("abc", 0), strrep("a", -1) .. strlen(12345))
print(tonumber(" -12 "), tonumber(""), tonumber("1 1"), tonumber({}), tonumber(11, 2))
print(tonumber("8000000000000001", 16), tonumber("-ff", 16), tonumber("1ffffffff", 16), tonumber("2147483648"))

local t = {n = 0}
tinsert(t, 3, "far")
print(t.n, t[3], tremove({}))
t = {}
for i = 1, 200 do t[i] = i * 7919 - i * 7919 / 201 * 201 end
sort(t)
print(t[1], t[100], t[200])

-- A list is traversed in its order however it was filled, and may be emptied on the way.
t = {[3] = 1, [1] = 1, [4] = 1, [0] = 1, [2] = 1, last = 1}
local keys = {""}
foreach(t, function(k) %keys[1] = %keys[1] .. k end)
print(keys[1], next(t, 2))
for k, v in t do keys[1] = keys[1] .. k; t[k] = nil end
print(keys[1], next(t))

-- Each step goes on from the key as the body left it.
local visited = ""
for k, v in {10, 20, 30, 40} do visited = visited .. v .. " "; if k == 1 then k = 2 end end
print(visited)

print(string, table, math, os, io, debug, coroutine, pcall, load, pairs, setmetatable, require, _G, _ENV)
