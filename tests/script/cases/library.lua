-- Corners of the libraries.
print(gsub("abc", "%w*", "-"))
print(gsub("abc", "", "."))
print(gsub("abc", "^.", "%%"))
print(gsub("ab", ".", function(...) return arg.n end))
print(gsub("a\0b", "%z", "0"))
print(strfind("abab", "(ab)%1$"))
print(strfind("x-]y", "[]%-]+"))
print(strfind("f(x)", "()x"))
print(strfind("<a><b>", "<(.-)>", -3))
print(strfind("colour", "colou?r"), strfind("abc", "", 4))
print(format("%2$s %1$s %x", "a", "255"), format("%u|%+.3d|%#o|%-3c|", -1, 5, 8, 65))
print(format("%q", "a\nb\0"), strsub("abc", -10, 10), strsub("abc", 0), strrep("a", -1) .. strlen(12345))
print(tonumber(" -12 "), tonumber(""), tonumber("1 1"), tonumber({}), tonumber(11, 2))

local t = {n = 0}
tinsert(t, 3, "far")
print(t.n, t[3], tremove({}))
t = {}
for i = 1, 200 do t[i] = i * 7919 - i * 7919 / 201 * 201 end
sort(t)
print(t[1], t[100], t[200])

print(string, table, math, os, io, debug, coroutine, pcall, load, pairs, setmetatable, require, _G, _ENV)
