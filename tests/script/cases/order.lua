-- The order in which a table is traversed: where each key lands, as the table is built, grows and shrinks.
function keys(t)
	local s = ""
	for k, v in t do s = s .. tostring(k) .. " " end
	return s
end
function has(t, k) return call(function() next(%t, %k) return 1 end, {}, "x", function() end) ~= nil end

-- Constructors: the list in groups of 62 and the record in groups of 31, each from its last item to its first.
print(keys({x = 1, y = 2, z = 3, w = 4}))
print(keys({10, 20, 30; x = 1, y = 2}))
print(keys({x = 1, y = 2; 10, 20, 30}))
print(keys({[100] = 1, [50] = 2, [10] = 3, [1] = 4}))
local fields = ""
for i = 1, 40 do fields = fields .. "[" .. i * 7 .. "] = 1, " end
print(keys(dostring("return {" .. fields .. "}")))
print(keys(dostring("return {" .. strrep("1, ", 70) .. "; a = 1, b = 2}")))
local twice, thrice = {x = 1, x = 2}, {"c"; [1] = "a", [1] = "b"}
print(twice.x, thrice[1])

-- Growth past each power of two, and the shrinking of a table whose values have gone.
local t = {}
t[70] = 1 t[65] = 2 t[64] = 3 t[63] = 4 t[2] = 5
print(keys(t))
t = {}
for i = 1, 33 do t["k" .. i] = i end
print(keys(t))
for i = 1, 30 do t["k" .. i] = nil end
t.new = 1
print(keys(t))
t = {}
for i = 1, 17 do t[i * 16] = i end
print(keys(t))

-- A nil value keeps its key's place until the table is laid out anew, and takes a place of its own.
t = {nil, 1; a = nil, b = 2}
print(has(t, 1), has(t, 2), has(t, 3), has(t, "a"), has(t, "c"))
t = {} t.a = 1 t.b = 2 t.e = nil
print(has(t, "e"), next(t, "e"))
t.f = 3
print(has(t, "e"), keys(t))
t = {a = 1, b = 2, c = 3}
for k, v in t do t[k] = nil end
print(keys(t), has(t, "a"), next(t))
t.c = 4 t.d = 5
print(keys(t))

-- Keys added while a table is traversed, and a traversal from a key that the table lacks.
t = {a = 1}
local s = "" for k, v in t do t.b = 2 s = s .. k end print(s)
print(call(next, {{1}, 2}, "x", function(m) print(m) end))

-- The table functions and the arguments of a function keep the same order.
t = {}
tinsert(t, "a") tinsert(t, "b") tinsert(t, 1, "c") tinsert(t, 2, "d")
print(keys(t))
tremove(t, 1)
print(keys(t))
function f(...) return keys(arg) end
print(f(), f(1, 2, 3, 4, 5))
rawset(t, "z", 1) rawset(t, 40, 2)
print(keys(t))
