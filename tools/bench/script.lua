-- The script benchmark: loops, arithmetic, string building and tables, as the dialect runs them.
local sum, i = 0, 1
while i <= 2000000 do
  sum = sum + i * 3 - i / 7
  i = i + 1
end

local numbers = {}
for k = 1, 200000 do numbers[k] = k * 2 end
local total = 0
for k, v in numbers do total = total + v end

local names = {}
for k = 1, 50000 do names["key" .. k] = k end
local count = 0
for k, v in names do count = count + v end
for k = 1, 50000, 2 do names["key" .. k] = nil end
for k = 1, 50000, 4 do names["key" .. k] = k end

local parts = {}
for k = 1, 20000 do parts[k] = format("%d:%s", k, strsub("abcdefgh", 1, k - k / 8 * 8 + 1)) end
local text = ""
for k = 1, 3000 do text = text .. parts[k] end

function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
print(sum, total, count, strlen(text), fib(22))
