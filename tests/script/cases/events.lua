-- Tag methods on every type, and the arguments that each event gets.
function fails(f) return call(f, {}, "x", nil) == nil end
function describe(a, b, event) return event .. "(" .. type(a) .. "," .. type(b) .. ")" end

local tag1 = newtag()
local t = settag({}, tag1)
foreachi({"add", "sub", "mul", "div", "pow", "unm", "concat"}, function(_, e) settagmethod(%tag1, e, describe) end)
print(t + 1, 1 - t, t * t, "x" / t, t ^ 2, -t, 1 .. t, t - 1)
settagmethod(tag1, "mul", function(a, b) return a end)
print((2147483647 + 1) * t)
-- A number that fits an instruction is subtracted by adding its negative, even under minus signs.
local shown = function(a, b, event) return event .. "(" .. b .. ")" end
settagmethod(tag1, "add", shown)
settagmethod(tag1, "sub", shown)
print(t - 1, t - -1, t - (2), t - 33554431, t - 33554432, t - -33554432, t - 2 * 1)

settagmethod(tag(0), "pow", function(a, b) local r = 1; for i = 1, b do r = r * a end; return r end)
print(2 ^ 3 ^ 2, -2 ^ 2, 2 ^ 31)
settagmethod(0, "add", describe)
print(nil + print, {} + 1)

settagmethod(tag(""), "gettable", function(s, i) return strsub(s, i, i) end)
settagmethod(tag(nil), "function", function(_, a) return a, a end)
local word = "abc"
print(word[2], undefined(4))
settagmethod(tag({}), "index", function(t, k) local p = rawget(t, "parent"); return p and p[k] end)
local child = {parent = {parent = {answer = 42}}}
print(child.answer, child.question)
print(type(settagmethod(tag({}), "index", nil)), child.answer)

-- A table keeps its contents when it is tagged, and methods set later apply to it.
local tag2 = newtag()
local list = settag({3, 1, 2}, tag2)
settagmethod(tag2, "gettable", function() return "hidden" end)
sort(list); tinsert(list, 4)
local seen = 0
for k, v in list do seen = seen + v end
print(list[1], rawget(list, 1), getn(list), seen, call(format, settag({"%d", 5}, tag2)))
print(copytagmethods(tag1, tag2) == tag1, t.anything, gettagmethod(tag1, "add") == nil)

local watched = newtag()
settagmethod(watched, "getglobal", function(name, box) return box.value end)
settagmethod(watched, "setglobal", function(name, box, value) box.value = name .. value end)
w = settag({value = 1}, watched)
w = 2
print(w, getglobal("w"), type(rawget(globals(), "w")))

local former = globals({print = print, tostring = tostring, globals = globals})
fresh = 1
print(w, fresh)
globals(former)
print(fresh)

print(fails(function() settagmethod(tag({}), "gettable", print) end), fails(function() settag({}, tag(0)) end))
print(fails(function() settagmethod(tag(0), "add", print) end), fails(function() settagmethod(%tag1, "le", print) end))
