-- Which events each basic type takes a tag method for, the operands that "lt" sees, and the order of assignments.
_ERRORMESSAGE = function(m) print(m) end
events = {"gettable", "settable", "index", "getglobal", "setglobal", "add", "sub", "mul", "div", "pow", "unm", "lt",
                "concat", "function", "gc", "le"}
tags = {tag(nil), tag(1), tag(""), tag({}), tag(print), 0, newtag()}
for i = 1, 7 do
	local taken = ""
	for j = 1, 16 do
		if call(function(t, e) settagmethod(t, e, function() end) return 1 end, {tags[i], events[j]}, "x") then
			taken = taken .. " " .. events[j]
			settagmethod(tags[i], events[j], nil)
		end
	end
	print(tags[i], taken)
end
dostring("settagmethod(tag(''), 'concat', print)")
dostring("settagmethod(tag({}), 'gettable', print)")
dostring("settagmethod(99, 'add', print)")
t = settag({}, newtag()) u = settag({}, tag(t)) t.name = "t" u.name = "u"
settagmethod(tag(t), "lt", function(a, b) print("lt", a.name, b.name) return 1 end)
print(t < u, t > u, t <= u, t >= u)
dostring("local a, b = {}, 1 return a > b")
dostring("local a, b = {}, 1 return a <= b")
dostring("local a, b = {}, 'x' return a >= b")
dostring("return 'x' > 1")
settagmethod(tag(nil), "setglobal", function(name, old, new) print("set", name, new) rawset(globals(), name, new) end)
a, b, c = 1, 2, 3
x, y = print("values") or 5
