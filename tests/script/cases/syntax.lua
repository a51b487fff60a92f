#! a first line like this is skipped
-- Where the grammar differs from that of later versions.
function three() return 1, 2, 3 end
function compiles(text) return call(dostring, {"function probe() " .. text .. " end"}, "x", nil) and 1 end

--[[ only this line is a comment
print((three()))
print(getn({(three())}), three() + 1, nil or three())
in = {true = function(self, a) return self.n + a end; }
in.n = 1
print(in:true(2), in.true(in, 3))
for in, _ENV in {7} do local false, goto = in, _ENV; print(false, goto) end

x = 0
repeat local x = nil; setglobal("x", 1) until x
print(x, -2147483648, 1 - -1, 007, 2 * (3 / 2) * 2, 7 * 3 / 2, 65536 * 32768 / 2)
print(1 < 2 == 1, not 1 == nil, 1 .. 2 + 3, nil and 1 or 2 and 3, "a\
b")

local visited = ""
for i = 1, 6 do visited = visited .. i; i = i + 1 end
for i = 1, 2, 0 do visited = visited .. "never" end
print(visited)

local t, i = {}, 1
i, t[i] = 2, "first"
print(t[1], t[2])
t = {"a", "b"; [1] = "c"}
print(t[1], t[2])

function outer(a)
	local f = function(...) return function() return %arg[1], %arg.n, %print ~= nil end end
	return f(a, nil)()
end
print(outer("deep"))

print(compiles("return {;}"), compiles("return {1; 2}"), compiles("return {a = 1; b = 2}"), compiles("return {;1}"))
print(compiles(";"), compiles("break"), compiles("while 1 do break; x = 1 end"), compiles("(f)()"), compiles("x"))
print(compiles("function a.b.c() end"), compiles("return 1..2"), compiles("return 1e3"), compiles("return '\\256'"))
print(compiles("local a; return %a"), compiles("local a; f = function() f = function() return %a end end"))
