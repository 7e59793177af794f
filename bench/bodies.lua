-- 500 spheres dropped in five layers onto a floor of two triangles: the time of one step, over 300 steps of 1/60 s.
new(5891, 0, "bench")
load("bodies")
new(262, "field")
new(261, "grey")
state(257, "floor.x")
new(0x100101)
setp(272)

new(257, "ball", 2049, 8, 8)
local balls = {}
for i = 0, 499 do
    balls[#balls + 1] = new(0x100101)
    lock(0x100101)
    translate(true, (i % 10 - 4.5) * 2.5, 2 + math.floor(i / 100) * 2.5, (math.floor(i / 10) % 10 - 4.5) * 2.5)
    unlock()
    setp(274, 0, 1)
end
setp(2048, 0, -9.81, 0)
setp(1033, 20)

-- The first render builds the scene's trees, which puts every body where its node was placed; a game renders before
-- its bodies have moved, and so does this.
new(260, "eye")
set(260, 262, 1, 4 / 3, 1, 1000)
lock(0x100104) identity() translate(true, 0, 40, -60) lookat(0, 0, 0, 0, 1, 0) unlock()
render()

local start = socket.gettime()
for _ = 1, 300 do step(1 / 60) end
local spent = socket.gettime() - start

-- Where the balls came to rest, once a render has given their nodes the poses of their bodies.
render()
local lowest, highest = math.huge, -math.huge
for _, ball in ipairs(balls) do
    state(0x100101, ball)
    local _, _, y = get(2306)
    lowest, highest = math.min(lowest, y), math.max(highest, y)
end
print(("final-y %.2f %.2f"):format(lowest, highest))
print(("bodies %.3f"):format(spent * 1000 / 300))
exit()
