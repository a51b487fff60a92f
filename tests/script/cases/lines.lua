-- The lines that getinfo gives for calls and operations written over several lines.
function at() return getinfo(2, "l").currentline end
print(at(
), at
(
)
)
local x = at(
) + at(

)
print(x)
print(at()
)
print(
at()
)
local t = {at(),
at()
}
print(t[1], t[2])
print(at()
, at())
local s = 'a' ..
  'b' .. at(
  ) .. 'c'
print(s)
if at()
 then print(at()) end
print(at(), at "x", at
"y", at{
})
function where(f) return call(f, {}, "x", function(m) print(m, getinfo(2, "l").currentline) end) end
where(function() return nil +
1 end)
where(function() local a = nil
return a
..
"x" end)
where(function() return -
{} end)
where(function() undefined(1,
2
) end)
