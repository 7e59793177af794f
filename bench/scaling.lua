-- How the cost grows with the size of a scene: BENCH_SUBJECT (nodes, particles, shadows, bodies or spread) at
-- BENCH_SCALE times its base size. Prints "build <ms>" for making the scene and drawing it once, then "draw <ms per
-- frame>", or for the bodies <ms per physics step>.
local subject, scale = os.getenv("BENCH_SUBJECT"), tonumber(os.getenv("BENCH_SCALE") or "1")

new(5891, 0, "bench")
new(262, "field")
new(261, "grey") set(261, 276, 1, 1, 1)
new(260, "eye")
set(260, 262, math.pi / 4, 4 / 3, 1, 2000)

local scenes = {}

-- 10,000 static lit spheres on a square of 400 units, packed closer as they grow in number.
function scenes.nodes()
    lock(0x100104) identity() translate(true, 0, 20, 0) lookat(0, 0, 60, 0, 1, 0) unlock()
    new(257, "ball", 2049, 8, 8)
    local side = math.floor(100 * math.sqrt(scale) + 0.5)
    local spacing = 400 / side
    for row = 0, side - 1 do
        for column = 0, side - 1 do
            new(0x100101)
            lock(0x100101) translate(true, column * spacing - 200, 0, row * spacing - 200) unlock()
            set(0x100101, 272)
        end
    end
    set(0x100101, 276)
    new(0x100102, "lamp")
    lock(0x100102) translate(true, 0, 50, 0) unlock()
    set(0x100102, 4864, 1000) set(0x100102, 272)
    set(262, 5637)
    return function() render() end
end

-- 5,000 particles of one system, spread over the view; they live longer than the run and are never updated.
function scenes.particles()
    lock(0x100104) identity() translate(true, 0, 0, -60) lookat(0, 0, 0, 0, 1, 0) unlock()
    new(5888, "dust", 0.001)
    set(5889, 4610, 1e6)
    set(5889, 276, 255, 255, 255, 255)
    set(5889, 4864, 0.2, 0.2)
    set(5889, 309, 0, 0, 0)
    math.randomseed(1)
    for _ = 1, 5000 * scale do
        set(5889, 279, (math.random() - 0.5) * 80, (math.random() - 0.5) * 60, (math.random() - 0.5) * 40)
        new(5889)
    end
    return function() render() end
end

-- 16 spheres of 576 triangles each that cast shadows from one light, every sphere a mesh of its own; growing, each
-- sphere has twice the segments and twice the rings.
function scenes.shadows()
    lock(0x100104) identity() translate(true, 0, 30, -40) lookat(0, 0, 0, 0, 1, 0) unlock()
    local segments, rings = math.floor(24 * math.sqrt(scale) + 0.5), math.floor(24 * math.sqrt(scale) + 0.5)
    for i = 0, 15 do
        new(257, "ball" .. i, 2049, segments, rings)
        new(0x100101)
        lock(0x100101) translate(true, (i % 4 - 1.5) * 8, 4, (math.floor(i / 4) - 1.5) * 8) unlock()
        set(0x100101, 276)
        set(311, true)
    end
    new(0x100102, "lamp")
    lock(0x100102) translate(true, 10, 60, 10) unlock()
    set(0x100102, 4864, 1000) set(0x100102, 272)
    set(262, 5637)
    return function() render() render(311) end
end

-- `count` spheres of radius 1 over a floor, on a square grid `spacing` units apart, dropped from three heights. They
-- are timed by the step alone, of 1/60 s, without the frame around it.
local function dropBalls(count, spacing)
    lock(0x100104) identity() translate(true, 0, 60, -90) lookat(0, 0, 0, 0, 1, 0) unlock()
    load("bodies")
    state(257, "floor.x")
    new(0x100101) setp(272)
    new(257, "ball", 2049, 8, 8)
    local side = math.ceil(math.sqrt(count))
    for i = 0, count - 1 do
        new(0x100101)
        local x, z = (i % side - side / 2) * spacing, (math.floor(i / side) - side / 2) * spacing
        lock(0x100101) translate(true, x, 1.5 + i % 3, z) unlock()
        setp(274, 0, 1)
    end
    setp(2048, 0, -9.81, 0)
    setp(1033, 20)
    return function() render() end, function() step(1 / 60) end
end

-- 500 balls 2 units apart; growing, the grid grows with them, to 2,000 over a square of 90 units.
function scenes.bodies()
    return dropBalls(500 * scale, 2)
end

-- 500 balls spread over a square of 90 units, about 4 apart, where none touches another; growing, the square stays
-- and they crowd onto it, to 2,000 about 2 apart, where neighbours touch and rest on each other in one heap.
function scenes.spread()
    local count = 500 * scale
    return dropBalls(count, 90 / math.ceil(math.sqrt(count)))
end

-- The window's first frame is not the scene's; the scene's first is counted with its making.
tick()
local start = socket.gettime()
local frame, step = scenes[subject]()
frame()
print(("build %.3f"):format((socket.gettime() - start) * 1000))

if step then
    start = socket.gettime()
    for _ = 1, 300 do step() end
    print(("draw %.3f"):format((socket.gettime() - start) * 1000 / 300))
    exit()
else
    Bench.frames("draw", frame)
end
