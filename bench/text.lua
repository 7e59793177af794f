-- 200 lines of 40 characters a frame, in four columns of 50.
new(4688, "Sans", 12)
local lines = {}
for i = 1, 200 do lines[i] = ("line %3d: the quick brown fox jumps over"):format(i):sub(1, 40) end

Bench.frames("text", function()
    for i, line in ipairs(lines) do text(4 + math.floor((i - 1) / 50) * 256, (i - 1) % 50 * 15, line, 1, 1, 1, 1) end
end)
