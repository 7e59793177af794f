-- Closes the game at a seeded random moment while threads draw, step, walk nodes, fire groups, load and hold the main
-- loop, and while dialog callbacks do the same or wait. The callbacks of those calls sleep, tick, hold or close the
-- game themselves. Nothing may crash, hang or upset a sanitizer; the game ends with status 0 after "onexit".
-- It follows seeded.lua, which gives it `random`, `pick` and `seed`; the folder holds the yard's archive.

setfullscreen(false) setresolution(64, 64) pospone(false)
stream("yard.dat") load("g") state(262, "yard") new(5897, 0, "textures")
setp(2048, 0, -10, 0)
new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100)
lock(0x100104) identity() translate(true, 0, 3, -12) lookat(0, 0, 0, 0, 1, 0) unlock()
new(257, "ball", 2049, 8, 8) new(261, "m") lock(261) set(261, 275, 1, 1, 1) unlock()
for i = 1, 1 + random(4) do
    new(0x100101) lock(0x100101) translate(true, random(7) - 4, random(3), random(7) - 4) unlock()
    setp(274, 2049, 1)
    addeventcb("nap", "onvisible", i) addeventcb("nap", "oncoll", i)
end
new(4689, "target", 16, 16)
new(cEVENT, "g") addeventcb("nap", "g", 1)
level = state(4617)

-- Whatever runs at the end may be in the middle of one of these.
local naps = {
    function() sleep(random(30) / 1000) end,
    function() sleep(0) end,
    function() tick() end,
    function() lock(18) sleep(0.002) unlock(18) end,
    function() lock(17) unlock(17) end,
    function() trigger("g") end,
    function() end,
}
local depth = 0
function nap()
    if depth > 1 then return end
    depth = depth + 1
    pick(naps)()
    if random(400) == 1 then exit() end
    depth = depth - 1
end

local calls = {
    function() render() end,
    function() rendert("nap") end,
    function() forevery(257, "nap") end,
    function() forevery(0x100000, "nap") end,
    function() step(0.01) end,
    function() trigger("g") end,
    function() lock(18) render() step(0.01) unlock(18) end,
    function() lock(18) sleep(0.01) if random(20) == 1 then exit() end unlock(18) end,
    function() push() state(4616, level) forevery(257, "nap") pop() end,
    function() sleep(random(20) / 1000) end,
}
-- Each worker keeps one seeded list of its own, so that seeds differ in what runs side by side.
local function plan() local list = {} for i = 1, 1 + random(4) do list[i] = pick(calls) end return list end
-- Each call begins with the level's selection, which a load changes and a callback may lose.
local function call(f) state(4616, level) f() end
local function work(list)
    local n = 0
    while not stopping do
        n = n + 1
        call(list[n % #list + 1])
        if random(600) == 1 then exit() end
    end
end

for i = 1, random(4) - 1 do
    local list = plan()
    _G["worker" .. i] = function() work(list) end
    new(5632, "worker" .. i)
end
-- Loads read the one open archive in turn, so one thread does them all.
local function reload() stream("yard.dat") load("g", 7, "nap") free(5634, 7) end
function loader() work({reload, calls[1], reload, calls[3]}) end
if random(2) == 1 then new(5632, "loader") end

-- One dialog callback at most runs at a time, since a second waits until the dialog thread has taken the first: one
-- that works until the end, one that queues itself again after each call, or, now and then, one that outlasts the stop
-- of the dialogs.
function ready() end
gui(5632, "ready")
if random(2) == 1 then gui(4609, "Dialog", 60, 40) gui(1026) end
local dialogList = plan()
function dialogWork() work(dialogList) end
function brief() call(pick(calls)) if not stopping then gui(5632, "brief") end end
function forever() while true do call(pick(calls)) end end
local dialog = random(8)
if dialog <= 3 then gui(5632, "dialogWork") elseif dialog <= 6 then gui(5632, "brief") elseif dialog == 7 then
    gui(5632, "forever")
end

function closing()
    stopping = true
    local file = io.open("closed.txt", "w") file:write("complete") file:close()
    print("onexit")
    if random(3) == 1 then function late() call(function() render() step(0.01) end) end new(5632, "late") end
end
addeventcb("closing", "onexit", 1)

-- Frames of at least 5 ms, so that the end may come before the threads and dialog callbacks begin, or long after.
local last = random(40)
frames = 0
function frame()
    frames = frames + 1
    sleep(0.005)
    if frames == last then exit() end
    if random(3) == 1 then call(pick(calls)) end
end
addeventcb("frame", "perframe", 1)
