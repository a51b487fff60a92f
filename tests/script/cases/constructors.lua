-- Constructors: their parts in either order, either part left out, and constructors within constructors.
function show(t)
	local s = "{"
	for k, v in t do
		s = s .. tostring(k) .. "=" .. (type(v) == "table" and show(v) or tostring(v)) .. " "
	end
	return s .. "}"
end
print(show({; x = 1}), show({; x = 1, y = 2}), show({; [3] = 1}), show({; 5}), show({1, 2;}), show({a = 1;}))
print(show({1, {2, 3}; x = {y = {}}, [3] = 4}))
print(show({x = {1, 2}; {a = 1}, {}, {{{}}}}))
print(show({{1, 2;}, {;}, {; 3}, {a = 1;}}))
local t = {
	{1,
	 2},
	{
	}
}
print(show(t), getinfo(1, "l").currentline)
print(show({{n = 1}, {n = 2}, {n = 3}}), getn({{}, {}, {}}))
print(show({f = function() end and 1, g = {tostring(1)}, [strlen("ab")] = {{strrep("z", 2)}}}))
print(call(function() return {{}, {} .. "x"} end, {}, "x", function(m) print(m) end))
