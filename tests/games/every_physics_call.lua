-- Builds physics scenes over the static floor of a loaded level, in a seeded random order: bodies of every shape that
-- rest on it, fall onto it, start inside it or beneath it; columns of boxes resting on one another, turned by rounding;
-- nodes scaled to nothing, turned by a hair and then flattened along any axis, moved out of reach, and under parents
-- scaled by what is no number; meshes of one triangle and of none; parent links; copies, kills, tree builds, cleared
-- scenes, levels freed and loaded again, drawing events hung on collision groups, tested-only geometries, enabled and
-- disabled bodies, every contact limit, exact and iterative steps, and tests between; and collision callbacks that do
-- the same while the world is being walked. Nothing it does may crash, hang or upset a sanitizer.
-- It follows seeded.lua, which gives it `random`, `pick`, `seed` and `total`.

local nan, huge = 0 / 0, 1 / 0
-- Heights about the floor, whose plane is y = 0 and whose balls have a radius of about 1.
local heights = {0, 0, 0, 1e-6, -1e-6, 0.5, 1, 1.03, 2, 5, 20, -0.5, -1, -5}
local wild = {0, 1e9, -1e9, 1e10, 1e30, -1e30, huge, -huge, nan, 16777216, 3.4e38}
-- Turns and sizes that rounding makes of what was meant to be none.
local hairs = {1e-16, -1e-16, 3e-16, 1e-15, 1e-9, -1e-9, 1e-6}
local flats = {0, 0, 1e-30, 1e-12, -1e-9, 1e-7}
local function coordinate() return random(4) == 1 and pick(wild) or random(21) - 11 end
local function number()
    local kind = random(4)
    if kind == 1 then return pick(wild) end
    if kind == 2 then return pick({0, 1, -1, 0.5, 2, 1e-6, 1e12, 1048834}) end
    return (random(2001) - 1001) / 100
end
local function position()
    if random(8) == 1 then return pick(wild), pick(wild), pick(wild) end
    return random(21) - 11, pick(heights), random(21) - 11
end

-- With VEK_TRACE set, each call is printed before it is made, so that the last lines show what a failure followed.
local trace = os.getenv("VEK_TRACE")
local names = {}
for name, f in pairs(_G) do names[f] = name end
local calls = 0
local function call(f, ...)
    calls = calls + 1
    if trace then
        local words = {}
        for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
        io.stderr:write(names[f] or "?", "(", table.concat(words, ", "), ")\n")
    end
    return pcall(f, ...)
end

setfullscreen(false) setresolution(160, 120) pospone(false)
stream("yard.dat") load("g") state(262, "yard")
local nodes = {}
function noteLevel() nodes[#nodes + 1] = get(5635, 0x100101) end
forevery(257, "noteLevel")
new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lock(0x100104) translate(true, 0, 5, -30) unlock()
local meshes = {"floor", "ball", "torus", "octahedron", "tetrahedron", "bead", "one", "empty"}
new(257, "ball", 2049, 12, 12) new(257, "torus", 768, 1, 0.25, 8, 6) new(257, "octahedron", 769)
new(257, "tetrahedron", 770) new(257, "bead", 2049, 3, 3) new(257, "one", 3, 1, 0) new(257, "empty", 5, 0, 0)
new(261, "m")
setp(2048, 0, -10, 0)

local function someNode() return #nodes > 0 and pick(nodes) or nil end
-- Nodes are selected in a scene, and a callback's own selection loses its scene and document when the level is freed:
-- the selection with the level's is kept, and a level that does not load again is made empty.
local level
local function keepLevel(loaded)
    local found
    if loaded then found = ({call(state, 262, "yard")})[2] end
    if type(found) ~= "number" then
        if not loaded then call(new, 5891, 1) end
        call(new, 262, "yard")
    end
    level = state(4617)
end
local function yard() call(state, 4616, level) end
keepLevel(true)

local function select()
    local node = someNode()
    if node then
        yard()
        call(state, 0x100101, node)
    end
end

local function unit(index)
    local v = {0, 0, 0}
    v[(index - 1) % 3 + 1] = 1
    return v[1], v[2], v[3]
end
local function axis()
    if random(3) == 1 then return number(), number(), number() end
    return unit(random(3))
end

-- A turn by a hair about one axis and then about another, then a scale to almost nothing along one axis of the world.
local function flatten()
    local flat = random(3)
    call(rotate, pick({0, 1}), pick({1e-6, 1e-6, -1e-6, 1e-9, 1e-16}), unit(flat + 2))
    if random(3) > 1 then call(rotate, pick({0, 1}), pick(hairs), unit(flat + 1)) end
    local factors = {1, 1, 1}
    factors[flat] = pick(flats)
    factors[flat % 3 + 1] = pick({1, 5, 5, 0.2})
    call(scale, factors[1], factors[2], factors[3])
end

-- Boxes placed touching, one on another, each turned by rounding.
local function column()
    yard()
    local x, z = random(17) - 9, random(17) - 9
    for level = 1, random(5) do
        call(state, 257, "ball")
        local ok, node = call(new, 0x100101)
        if ok and node then nodes[#nodes + 1] = node end
        call(lock, 0x100101) call(translate, true, x, 2 * level - 1, z)
        if random(3) > 1 then call(rotate, 1, pick(hairs), axis()) end
        call(unlock)
        call(setp, 274, 2050, 1)
    end
end

local function make()
    yard()
    call(state, 257, pick(meshes))
    local ok, node = call(new, 0x100101)
    if ok and node then nodes[#nodes + 1] = node end
    call(lock, 0x100101) call(translate, true, position()) call(unlock)
    local kind = random(5)
    if kind == 1 then call(setp, 274, pick({2049, 2050, 2049, 2050, -1, 1, 7}), random(3) == 1 and number() or 1)
    elseif kind == 2 then call(setp, 272)
    elseif kind == 3 then call(set, 4352, 2051)
    elseif kind == 4 then
        call(setp, 274, pick({2049, 2050}), 1)
        call(lock, 0x100101) flatten() call(unlock)
    end
end

local function move()
    select()
    call(lock, 0x100101)
    local kind = random(7)
    if kind == 1 then call(translate, random(2) == 1, position())
    elseif kind == 2 then
        local s = pick({0, 0, 1, 2, 0.5, -1, 1e-20, 1e20, nan, huge, -huge})
        if random(2) == 1 then call(scale, s, s, s) else call(scale, 1, s, pick({1, 0})) end
    elseif kind == 7 then flatten()
    elseif kind == 3 then call(rotate, pick({0, 1, 4617}), number(), number(), number())
    elseif kind == 4 then call(rotate, pick({0, 1}), number(), coordinate(), coordinate(), coordinate())
    elseif kind == 5 then
        if random(2) == 1 then call(identity) else call(state, 0x100000, someNode() or 0) call(set, 5394, someNode() or 0) end
    else call(translate, true, coordinate(), coordinate(), coordinate()) end
    call(unlock)
end

local bodyCodes = {1541, 1542, 1543, 1544, 1545, 1546, 1547, 1548, 1549, 1550, 5120, 1806}
local function body()
    select()
    local code = pick(bodyCodes)
    if code == 1541 or code == 1542 then call(setp, code, random(2) == 1, number(), number(), number())
    elseif code == 1806 or code == 1549 then call(setp, code, random(2) == 1, random(2) == 1)
    else call(setp, code, number(), number()) end
end

local function physics()
    select()
    local kind = random(10)
    if kind <= 3 then call(setp, 274, pick({2049, 2050, -1, 0, 3}), random(2) == 1 and 1 or number())
    elseif kind == 4 then call(setp, 272)
    elseif kind == 5 then call(set, 4352, pick({2051, 2051, 0}))
    elseif kind == 6 then call(setp, 2052)
    elseif kind == 7 then call(set, 0x100101, pick({272, 274}))
    elseif kind == 8 then call(setp, pick({5394, 999, -1}), number(), number(), number())
    elseif kind == 9 then call(addeventcb, "touched", "oncoll", random(9))
    elseif random(20) == 1 then call(setp, 310) end
end

local function world()
    local kind = random(7)
    if kind == 1 then call(setp, 2048, random(3) == 1 and number() or 0, random(2) == 1 and -10 or number(), 0)
    elseif kind == 2 then
        -- The box collider trims its points itself below 8, so the small limits come often.
        local kind = random(4)
        call(setp, 4352, kind == 1 and pick({0, -1, 100000}) or kind == 2 and random(256) or random(8))
    elseif kind == 3 then call(setp, 1033, pick({0, 0, 1, 20, -3, 100000}))
    elseif kind == 4 then call(getp, pick({1024, 1541, 1542, 1806, 2048}))
    elseif kind == 5 then call(render)
    elseif kind == 6 then call(set, 262, 5637)
    else call(step, 4352, pick({272, 274, 0})) end
end

local function step_()
    call(step, random(6) == 1 and pick({0, -1, 540, 1000, 1e30, huge, nan, 0.5}) or pick({1 / 60, 0.01, 1 / 30}))
end

local function churn()
    local kind = random(4)
    if kind == 1 then
        select()
        local ok, node = call(copy, 0x100101)
        if ok and node then nodes[#nodes + 1] = node end
    elseif kind == 2 and #nodes > 0 then
        local at = random(#nodes)
        call(kill, nodes[at])
        if random(2) == 1 then table.remove(nodes, at) end -- the rest stay, stale, for later calls
    elseif kind == 3 then
        local what = random(6)
        if what == 1 then
            call(free, 5634, 0) call(stream, "yard.dat")
            local _, loaded = call(load, "g")
            keepLevel(loaded == true)
        elseif what == 2 then
            -- Collision groups are named after their objects' ids, which come from the count of all objects.
            call(addeventcb, 261, "collcb" .. random(3000), 1) call(addeventcb, 262, "collcb" .. random(3000), 2)
        elseif what == 3 then call(kill, 262, true) keepLevel(true)
        else call(tick) end
    else call(copy, 0x100101) end
end

-- Callbacks run while the world is walked; they take their share of the calls.
local depth = 0
function touched()
    if depth > 0 or calls >= total then return end
    depth = depth + 1
    local kind = random(6)
    if kind == 1 then step_()
    elseif kind == 2 then physics()
    elseif kind == 3 then call(swap, 0x100101) call(setp, pick({2052, 272, 274}), 2049, 1) call(swap, 0x100101)
    elseif kind == 4 then churn()
    elseif kind == 5 then call(step, 4352, 0)
    else move() end
    depth = depth - 1
end

local actions = {make, make, column, move, move, body, physics, physics, world, step_, step_, step_, churn}
while calls < total do
    pick(actions)()
    if #nodes > 200 then table.remove(nodes, 1) end
end
print("calls made: " .. calls)
exit()
