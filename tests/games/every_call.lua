-- Calls the script functions in a seeded random order, with real codes and with wrong, missing, stale and non-finite
-- arguments. Nothing it does may crash, hang or upset a sanitizer; fatal errors are expected and only counted.
-- It follows seeded.lua, which gives it `random`, `pick`, `seed` and `total`.

local codes = {
    0, 1, 2, 3, 4, 5, 7, 8, 16, 17, 18, 32, 64, 128, 255, 256,
    255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 
    277, 278, 279, 280, 281, 282, 283, 284, 288, 289, 290, 291, 295, 296, 306, 307, 308, 309, 310, 311, 312, 313, 
    314, 315, 320, 321, 513, 514, 515, 518, 519, 521, 522, 524, 525, 538, 539, 540, 541, 542, 543, 544, 545, 546, 
    563, 564, 768, 769, 770, 771, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1032, 1033, 1034, 1035, 
    1042, 1043, 1044, 1045, 1046, 1280, 1281, 1331, 1332, 1333, 1334, 1335, 1336, 1536, 1537, 1538, 1539, 1540, 
    1541, 1542, 1543, 1544, 1545, 1550, 1551, 1570, 1571, 1572, 1573, 1588, 1589, 1590, 1591, 1592, 1593, 1653, 
    1654, 2048, 2049, 2050, 2051, 2052, 2053, 2054, 2055, 2056, 2057, 2058, 2059, 2306, 2307, 2308, 2312, 2313, 
    4609, 4610, 4611, 4616, 4617, 4618, 4688, 4689, 4690, 4691, 4864, 4865, 4866, 4867, 4868, 4873, 4874, 5200, 
    5201, 5394, 5395, 5397, 5398, 5632, 5633, 5634, 5635, 5636, 5637, 5638, 5639, 5640, 5655, 5656, 5856, 5857, 
    5858, 5859, 5888, 5889, 5890, 5891, 5892, 5897, 5898, 7682, 7683, 11777, 11778, 66608, 66609, 66610, 66611, 
    66612, 66613, 66614, 66615, 66616, 66617, 66618, 66624, 66625, 136272, 136273, 136274, 136275, 390875, 390876, 
    390877, 1048576, 1048577, 1048833, 1048834, 1048835, 1048836, 1048837, 1048838, 1048859, 1048860, 1049116, 
    1049117, 1049118, 1050624, 1050625, 1050626, 1053952, 1053953, 1054209, 1054210, 1054211, 1054212, 1054213, 
    1056000, 1056001, 1532485, 1532486
}

-- Objects that calls return are kept, so that later calls get them, also once they are freed.
local seen = {}
local strings = {"", "x", "missing.png", "startup.dat", "render", "onpre", "g", "a.qzproject", "b.qz3D",
    "m.qzmat", "t.xml", "w.wav", "e.fx", "*.*", "..", "/", "\\", "%s%s%n", string.rep("long", 400), "\0zero"}
local function value()
    local kind = random(12)
    if kind <= 4 then return pick(codes) end
    if kind == 5 then return pick({-1, -0.5, 0.5, 1e30, -1e30, 1 / 0, -1 / 0, 0 / 0, 16777216, -2147483648}) end
    if kind == 6 then return pick(strings) end
    if kind == 7 then return random(2) == 1 end
    if kind == 8 then return nil end
    if kind == 9 then return {pick(codes), pick(strings)} end
    if kind == 10 and #seen > 0 then return pick(seen) end
    if kind == 11 then return random(200) - 100 end
    return random(1000) / 7
end

-- What would end the game, wait on purpose or leave the folder is not called.
local spared = {exit = true, fail = true, sleep = true, chdir = true, pause = true, freecb = true, msg = true,
    setfullscreen = true, setresolution = true, setwindow = true, setmonitor = true, net = true, lock = true}
local functions = {}
for name, f in pairs(_G) do
    if type(f) == "function" and debug.getinfo(f, "S").what == "C" and not spared[name] and not _G.string[name]
        and not ({print = 1, error = 1, assert = 1, dofile = 1, loadfile = 1, loadstring = 1, pcall = 1,
            xpcall = 1, require = 1, module = 1, setfenv = 1, getfenv = 1, setmetatable = 1, getmetatable = 1,
            rawset = 1, rawget = 1, rawequal = 1, select = 1, type = 1, tostring = 1, tonumber = 1, next = 1,
            pairs = 1, ipairs = 1, unpack = 1, collectgarbage = 1, gcinfo = 1, newproxy = 1})[name] then
        functions[#functions + 1] = name
    end
end
table.sort(functions)

-- Callbacks run unprotected, so every name that a call may be given names a function, lest an error end the game.
local function nothing() end
setmetatable(_G, {__index = function() return nothing end})

setfullscreen(false) setresolution(160, 120) pospone(false)
for i = 1, total do
    local name = pick(functions)
    local arguments = {}
    local count = random(8) - 1
    if count > 0 then arguments[1] = random(3) > 1 and pick(codes) or value() end
    for a = 2, count do arguments[a] = value() end
    local results = {pcall(_G[name], unpack(arguments, 1, count))}
    for r = 2, #results do
        local t = type(results[r])
        if (t == "userdata" or t == "number") and #seen < 64 then seen[#seen + 1] = results[r] end
    end
    if i % 97 == 0 then tick() end
    if i % 1000 == 0 then collectgarbage() end
end
print("calls made: " .. total)
exit()
