-- Marble: roll a glass marble around a stone platform and pick up the gems before the minute is out, while crates
-- rain down. Arrow keys, WASD or a pad's stick roll it, space or the pad's first button jumps, Escape opens the
-- settings. Until a round starts, the marble rolls by itself.
--
-- Every round is played in a fresh arena: its textures and meshes come from an archive of their own, "arena.dat",
-- which is read again each time, and freeing the arena's group takes all that was built in it.

run("codes")

local Width, Height = 1024, 768
local Edge = 8           -- the platform runs from -Edge to Edge in x and z, with its top at y = 0
local RoundLength = 60   -- seconds
local StepLength = 1 / 60
local MaxCrates = 9
-- Seconds before the demo starts over in a fresh arena; bench/soak makes it short, to load the arena again and again.
local DemoLength = tonumber(os.getenv("MARBLE_DEMO_SECONDS")) or 30

setcaption("Marble")
setfullscreen(false)
setresolution(Width, Height)
pospone(false)
showcursor(false)
math.randomseed(os.time())

-- What lasts the whole game: the lighting effect, the sounds and the dialog's images.
load("marble", 1)

-- The arena's group: its textures, its meshes and everything built after they are loaded.
local ArenaGroup = 2

-- Building blocks -----------------------------------------------------------------------------------------------------

-- A material drawn through the lighting effect; colours are red, green, blue here.
local function litMaterial(name, texture, diffuse, ambient, specular, power)
    local id = new(Kind.Material, name)
    lock(Kind.Material)
    set(Kind.Material, Material.Texture, texture)
    set(Kind.Material, Material.Diffuse, diffuse[3], diffuse[2], diffuse[1])
    set(Kind.Material, Material.Ambient, ambient[3], ambient[2], ambient[1])
    set(Kind.Material, Material.Specular, specular[3], specular[2], specular[1])
    set(Kind.Material, Material.Power, power)
    set(Kind.Material, Material.Effect, "lit.fx")
    unlock()
    return id
end

-- Glowing, additive materials for the particles and the trail: the texture times the colour of each particle.
local function glowMaterial(name, texture, source)
    local id = new(Kind.Material, name)
    lock(Kind.Material)
    set(Kind.Material, Material.Texture, texture)
    set(Kind.Material, Material.ColourOperation, Operation.Modulate)
    set(Kind.Material, Material.AlphaOperation, Operation.Modulate)
    set(Kind.Material, Material.SourceBlend, source)
    set(Kind.Material, Material.DestinationBlend, Blend.One)
    unlock()
    return id
end

-- Places the current mesh node, turned by yaw, pitch and roll.
local function place(x, y, z, yaw, pitch, roll)
    lock(Kind.MeshNode)
    identity()
    rotate(Turn.AboutOrigin, yaw or 0, pitch or 0, roll or 0)
    translate(true, x, y, z)
    unlock()
end

local function meshNode(mesh, material, castsShadow)
    state(Kind.Mesh, mesh)
    state(Kind.Material, material)
    local id = new(Kind.MeshNode)
    set(Kind.MeshNode, MeshNode.Paint)
    set(MeshNode.CastsShadow, castsShadow)
    -- Shadow volumes are open at their far end, so they reach past the ground below the platform.
    if castsShadow then set(MeshNode.CastsShadow, 8) end
    return id
end

-- The stage: ids of what the arena holds, made anew for every round -------------------------------------------------

local Materials, arena, eye, sun, overlay, flat, sparks, halos = {}
local marble = {mass = 6}
local gems, crates, clock = {}, {}, 0

local function halo(x, y, z, size, alpha, r, g, b)
    state(Kind.ParticleSystem, halos)
    set(Kind.Particle, Particle.Colour, alpha, r, g, b)
    set(Kind.Particle, Particle.Lifetime, 1)
    set(Kind.Particle, Particle.Position, x, y, z)
    set(Kind.Particle, Particle.Velocity, 0, 0, 0)
    set(Kind.Particle, Particle.Size, size, size)
    new(Kind.Particle)
end

-- Emits `count` particles at a point, flying out at up to `speed` units a second, in a colour of 0 to 255.
local function burst(x, y, z, count, speed, r, g, b, size, life)
    state(Kind.ParticleSystem, sparks)
    set(Kind.Particle, Particle.Colour, 255, r, g, b)
    set(Kind.Particle, Particle.Lifetime, life)
    for _ = 1, count do
        local a, up = math.random() * 2 * math.pi, math.random()
        local v = speed * (0.3 + 0.7 * math.random()) * StepLength
        set(Kind.Particle, Particle.Position, x, y, z)
        set(Kind.Particle, Particle.Velocity, math.cos(a) * v, up * v, math.sin(a) * v)
        local s = size * (0.6 + 0.4 * math.random())
        set(Kind.Particle, Particle.Size, s, s)
        new(Kind.Particle)
    end
end

-- Sound ---------------------------------------------------------------------------------------------------------------

local Settings = {volume = 0.8, shadows = true, trail = true}

local function sound(name, volume)
    play(Sound.Play, name, false, volume or 1, 0, 0)
end

local function applyVolume()
    -- A wave's volume is linear in decibels: 1 is full, 0.5 barely audible.
    play(Sound.MasterVolume, Settings.volume > 0.01 and 0.6 + 0.4 * Settings.volume or 0)
end
applyVolume()

-- Gems and crates -----------------------------------------------------------------------------------------------------

local function newGemPlace(gem)
    gem.x, gem.z = (math.random() * 2 - 1) * (Edge - 1.5), (math.random() * 2 - 1) * (Edge - 1.5)
    gem.phase = math.random() * 2 * math.pi
end

-- A crate that lands hard thuds, and raises dust.
function crateTouched()
    local id = get(Query.CurrentId, Kind.MeshNode)
    local crate = crates[id]
    if not crate or clock - crate.lastSound < 0.3 then return end
    local vx, vy, vz = getp(Physics.Velocity)
    local speed = math.sqrt(vx * vx + vy * vy + vz * vz)
    if speed < 2.5 then return end
    crate.lastSound = clock
    sound("thud.wav", 0.8 + 0.2 * math.min(speed / 12, 1))
    local _, x, y, z = get(Query.BoundingSphere)
    burst(x, y - 0.5, z, 14, 3, 150, 140, 120, 0.22, 0.7)
end

local function dropCrate()
    local id = meshNode("crate.x", Materials.wood, true)
    place((math.random() * 2 - 1) * (Edge - 1), 12 + math.random() * 3, (math.random() * 2 - 1) * (Edge - 1),
        math.random() * 6, math.random() * 6, math.random() * 6)
    setp(Physics.Dynamic, Physics.BoxBody, 2)
    setp(Physics.Bounce, 0.2, 1)
    crates[id] = {lastSound = clock}
    addeventcb("crateTouched", "oncoll", id)
end

local function removeCrate(id)
    state(Kind.MeshNode, id)
    setp(Physics.Nothing)
    kill(id)
    crates[id] = nil
end

-- The marble knocks against crates, and remembers when it last touched anything, to know whether it may jump.
function marbleTouched()
    marble.touched = clock
    push()
    swap(Kind.MeshNode)
    local other = get(Query.CurrentId, Kind.MeshNode)
    pop()
    if crates[other] and clock - marble.lastKnock > 0.2 then
        local vx, vy, vz = getp(Physics.Velocity)
        if vx * vx + vy * vy + vz * vz > 4 then
            marble.lastKnock = clock
            sound("knock.wav")
        end
    end
end

-- Building the arena --------------------------------------------------------------------------------------------------

local function buildMaterials()
    Materials.stone = litMaterial("stone", "floor.tga", {1, 1, 1}, {0, 0, 0}, {0.25, 0.25, 0.3}, 24)
    Materials.wood = litMaterial("wood", "crate.tga", {1, 0.95, 0.9}, {0.02, 0.01, 0}, {0.15, 0.12, 0.1}, 12)
    Materials.glass = litMaterial("glass", "marble.tga", {1, 1, 1}, {0.08, 0.08, 0.12}, {1, 1, 1}, 80)
    Materials.gem = litMaterial("gem", "gem.tga", {1, 0.25, 0.55}, {0.55, 0.1, 0.3}, {1, 0.9, 1}, 60)
    Materials.ground = litMaterial("ground", "floor.tga", {0.16, 0.18, 0.26}, {0, 0, 0}, {0, 0, 0}, 1)
    Materials.spark = glowMaterial("spark", "spark.png", Blend.SourceAlpha)
    -- A trail's alpha rises from 0 to 1 as it ages, so blending by its inverse makes it fade away.
    Materials.trail = glowMaterial("trail", "trail.tga", Blend.InverseSourceAlpha)
    set(Kind.Material, Material.TrailFade, 0.9)
end

local function buildScenes()
    arena = new(Kind.Scene, "arena")
    set(Kind.Scene, Scene.Ambient, 0.25, 0.25, 0.3)
    set(Kind.Scene, Scene.Background, 0.05, 0.06, 0.1)
    set(Device.ClearColour, 13, 15, 26)

    eye = new(Kind.Camera, "eye")
    set(Kind.Camera, Camera.Perspective, 0.85, Width / Height, 0.5, 200)
    -- Linear fog from 20 to 60 units away, in the colour of the background.
    set(Kind.Camera, Camera.Fog, true, 13, 15, 26, 20, 60, 0, Camera.LinearFog)

    sun = new(Kind.Light, "sun")
    set(Kind.Light, Light.Diffuse, 1, 0.94, 0.85)
    set(Kind.Light, Light.Specular, 1, 1, 1)
    set(Kind.Light, Light.Range, 200)
    lock(Kind.Light) translate(true, -12, 40, -16) unlock()

    -- A flat camera in pixels and an empty scene, to darken the shadowed pixels with one quad.
    overlay = new(Kind.Scene, "overlay")
    flat = new(Kind.Camera, "flat")
    set(Kind.Camera, Camera.Orthographic, Width, Height, 1, 10)
    set(Kind.Scene, Scene.Background, 0.05, 0.06, 0.1) -- rendering a scene sets the clear colour
    -- It looks along +y, with (0, 0) at the top left.
    lock(Kind.CameraTransform)
    identity()
    rotate(Turn.AboutOrigin, math.pi / 2, 1, 0, 0)
    translate(true, -Width / 2, Height / 2, 0)
    unlock()
end

local function buildNodes()
    state(Kind.Scene, arena)
    meshNode("floor.x", Materials.stone, false)
    setp(Physics.Static)

    -- Far below the platform, a ground that catches the shadows that miss it.
    meshNode("ground.x", Materials.ground, false)
    place(0, -16, 0)

    marble.id, marble.touched, marble.lastKnock = meshNode("marble.x", Materials.glass, true), -1, 0
    place(0, 2.5, 0)
    setp(Physics.Dynamic, Physics.SphereBody, marble.mass)
    setp(Physics.Bounce, 0.3, 0.5)
    addeventcb("marbleTouched", "oncoll", marble.id)

    for i = 1, 3 do
        gems[i] = {id = meshNode("gem.x", Materials.gem, true)}
        newGemPlace(gems[i])
    end
    crates = {}
end

-- Sparks: one system for bursts, dust and the glitter of the gems; halos: particles that are drawn once, made anew in
-- every frame around each gem.
local function buildParticles()
    state(Kind.Scene, arena)
    state(Kind.Material, Materials.spark)
    sparks = new(Kind.ParticleSystem, "sparks", 60)
    set(Kind.ParticleSystem, Rule.Pull, 0, -0.006, 0)
    set(Kind.ParticleSystem, Rule.Drag, 0.97)
    set(Kind.ParticleSystem, Rule.FadeOut, 0.2)
    set(Kind.ParticleSystem, Rule.Shrink, 0.5)

    halos = new(Kind.ParticleSystem, "halos", 60)
    set(Kind.ParticleSystem, Rule.DrawOnce)
end

-- Frees the last arena with all that was built in it, and builds the next from a fresh read of its archive.
local function buildArena()
    free(Kind.Group, ArenaGroup)
    stream("arena.dat")
    if not load("arena", ArenaGroup) then error("arena.dat is missing or damaged") end
    buildMaterials()
    buildScenes()
    buildNodes()
    buildParticles()
    -- The first render builds the scene's trees, which puts every body where its node was placed.
    state(Kind.Camera, eye)
    state(Kind.Scene, arena)
    render()
end

-- Input ---------------------------------------------------------------------------------------------------------------

-- The direction pad (and arrow keys) give presses; the first stick (and WASD) a direction.
local held = {}
for name, code in pairs{Left = Button.Left, Right = Button.Right, Up = Button.Up, Down = Button.Down} do
    _G["press" .. name] = function() held[name] = true end
    _G["release" .. name] = function() held[name] = false end
    new(Controller.OnPress, "press" .. name, 0, code, 1)
    new(Controller.OnRelease, "release" .. name, 0, code, 1)
end

local function steering()
    local x, y = 0, 0
    for controller = 0, get(Query.Controllers) - 1 do
        local sx, sy = get(Query.Stick, controller)
        x, y = x + sx, y + sy
    end
    if held.Left then x = x - 1 end
    if held.Right then x = x + 1 end
    if held.Up then y = y - 1 end
    if held.Down then y = y + 1 end
    local length = math.sqrt(x * x + y * y)
    if length > 1 then x, y = x / length, y / length end
    -- Up on the screen is +z in the world.
    return x, -y
end

-- The game's state ----------------------------------------------------------------------------------------------------

local game = {mode = "demo", score = 0, best = 0, timeLeft = RoundLength, nextCrate = 1, message = nil,
    messageTime = 0, paused = false, demoTime = 0, newArena = true}

-- A trail cannot be broken, so it jumps to a new start through cross-sections that add no light.
local function breakTrail(fromX, fromZ, toX, toZ)
    state(Kind.Material, Materials.trail)
    trail(fromX, 0.03, fromZ, fromX, 0.03, fromZ, 0, 0, 0, 0.5)
    trail(toX, 0.03, toZ, toX, 0.03, toZ, 0, 0, 0, 0.5)
    trail()
end

local function resetMarble()
    state(Kind.MeshNode, marble.id)
    local _, x, _, z = get(Query.BoundingSphere)
    place(0, 2.5, 0)
    setp(Physics.Velocity, true, 0, 0, 0)
    breakTrail(x, z, 0, 0)
    marble.trailing = false
end

-- The round begins in the next frame, in a fresh arena.
local function startRound()
    game.mode, game.score, game.timeLeft, game.nextCrate, game.newArena = "play", 0, RoundLength, 1.5, true
    sound("whistle.wav")
end

function jumpPressed()
    if game.paused then return end
    if game.mode ~= "play" then return startRound() end
    if clock - marble.touched < 0.15 then
        state(Kind.MeshNode, marble.id)
        local vx, _, vz = getp(Physics.Velocity)
        setp(Physics.Velocity, true, vx, 7, vz)
        marble.touched = -1
        sound("jump.wav", 0.9)
    end
end
new(Controller.OnPress, "jumpPressed", 0, Button.Jump, 2)
new(Controller.OnPress, "jumpPressed", 0, Button.Enter, 2)

-- Physics -------------------------------------------------------------------------------------------------------------

setp(Physics.Gravity, 0, -18, 0)
setp(Physics.Iterations, 20)

local function marblePosition()
    state(Kind.MeshNode, marble.id)
    local _, x, y, z = get(Query.BoundingSphere)
    return x, y, z
end

-- The force that rolls the marble: the player's, or in the demo a pull towards the nearest gem.
local function marbleForce(x, z)
    local vx, _, vz = getp(Physics.Velocity)
    local ax, az -- the acceleration wanted
    if game.mode == "play" then
        local sx, sz = steering()
        ax, az = sx * 10 - vx * 1.6, sz * 10 - vz * 1.6
    else
        local best, bx, bz = math.huge, 0, 0
        for _, gem in ipairs(gems) do
            local d = (gem.x - x) ^ 2 + (gem.z - z) ^ 2
            if d < best then best, bx, bz = d, gem.x - x, gem.z - z end
        end
        -- Aim for a speed towards the gem, which also brakes the sideways roll.
        local length = math.max(math.sqrt(best), 0.001)
        local speed = math.min(length * 2, 6)
        ax, az = (bx / length * speed - vx) * 5, (bz / length * speed - vz) * 5
    end
    -- A body turns as if its mass were 1 whatever it is, so a heavy marble rolls off more readily.
    return marble.mass * ax, marble.mass * az
end

local stepTime = 0
local function stepWorld(seconds)
    stepTime = math.min(stepTime + seconds, 5 * StepLength)
    while stepTime >= StepLength do
        stepTime = stepTime - StepLength
        local x, _, z = marblePosition()
        local fx, fz = marbleForce(x, z)
        setp(Physics.Velocity, false, fx, 0, fz)
        -- Collision callbacks run inside the step and leave their selection behind.
        push()
        step(StepLength)
        pop()
    end
end

-- One frame of play ---------------------------------------------------------------------------------------------------

local function say(text, seconds)
    game.message, game.messageTime = text, seconds
end

local view = {x = 0, z = 0}
local trailRed, trailGreen, trailBlue = 0.45, 0.8, 1
local lastTrail = {0, 0}

local function update(seconds)
    clock = clock + seconds
    if game.messageTime > 0 then game.messageTime = game.messageTime - seconds end
    stepWorld(seconds)

    local x, y, z = marblePosition()
    if y < -8 then
        sound("fall.wav")
        burst(x, -1, z, 30, 6, 90, 160, 255, 0.3, 1)
        resetMarble()
        if game.mode == "play" then
            game.timeLeft = game.timeLeft - 5
            say("-5 seconds", 1.5)
        end
        x, y, z = marblePosition()
    end

    -- Gems spin, bob and glitter, and go to a new place when the marble rolls through them.
    for _, gem in ipairs(gems) do
        local bob = 0.9 + 0.15 * math.sin(clock * 2.5 + gem.phase)
        state(Kind.MeshNode, gem.id)
        lock(Kind.MeshNode)
        identity()
        rotate(Turn.AboutOrigin, clock * 2 + gem.phase, 0, 1, 0)
        translate(true, gem.x, bob, gem.z)
        unlock()
        halo(gem.x, bob, gem.z, 1.2 + 0.15 * math.sin(clock * 6 + gem.phase), 255, 255, 80, 170)
        if math.random() < 0.3 then
            burst(gem.x + (math.random() - 0.5) * 0.6, bob + (math.random() - 0.5) * 0.8, gem.z, 1, 0.6,
                255, 120, 200, 0.12, 0.8)
        end
        if (gem.x - x) ^ 2 + (gem.z - z) ^ 2 < 0.8 and math.abs(y - bob) < 1.2 then
            if game.mode == "play" then game.score = game.score + 1 end
            sound("chime.wav")
            burst(gem.x, bob, gem.z, 40, 7, 255, 110, 190, 0.25, 0.9)
            burst(gem.x, bob, gem.z, 20, 4, 255, 240, 160, 0.18, 0.6)
            newGemPlace(gem)
        end
    end

    -- Crates fall more often as the round goes on; those pushed off the platform are taken away.
    game.nextCrate = game.nextCrate - seconds
    local count = 0
    for id in pairs(crates) do
        state(Kind.MeshNode, id)
        local _, _, cy = get(Query.BoundingSphere)
        if cy < -20 then removeCrate(id) else count = count + 1 end
    end
    if game.nextCrate <= 0 and count < MaxCrates then
        dropCrate()
        game.nextCrate = game.mode == "play" and math.max(1, 3 - (RoundLength - game.timeLeft) / 30) or 3
    end

    -- The trail follows the marble while it rolls on the floor.
    state(Kind.MeshNode, marble.id)
    local vx, _, vz = getp(Physics.Velocity)
    local speed = math.sqrt(vx * vx + vz * vz)
    state(Kind.Scene, arena)
    state(Kind.Material, Materials.trail)
    if Settings.trail and speed > 0.5 and y < 0.7 then
        if not marble.trailing then breakTrail(lastTrail[1], lastTrail[2], x, z) marble.trailing = true end
        if (x - lastTrail[1]) ^ 2 + (z - lastTrail[2]) ^ 2 > 0.04 then
            local px, pz = -vz / speed * 0.32, vx / speed * 0.32
            local glow = math.min(speed / 6, 1)
            trail(x - px, 0.03, z - pz, x + px, 0.03, z + pz, trailRed * glow, trailGreen * glow, trailBlue * glow, 0.5)
            lastTrail = {x, z}
        end
    elseif marble.trailing then
        breakTrail(lastTrail[1], lastTrail[2], lastTrail[1], lastTrail[2])
        marble.trailing = false
    end

    if game.mode == "demo" then
        game.demoTime = game.demoTime + seconds
        if game.demoTime > DemoLength then game.demoTime, game.newArena = 0, true end
    end
    if game.mode == "play" then
        game.timeLeft = game.timeLeft - seconds
        if game.timeLeft <= 0 then
            game.mode, game.timeLeft = "over", 0
            game.best = math.max(game.best, game.score)
            sound("whistle.wav")
        end
    end

    -- The camera follows the marble from above and behind.
    local follow = 1 - math.exp(-seconds * 3)
    view.x, view.z = view.x + (x * 0.85 - view.x) * follow, view.z + (z * 0.85 - view.z) * follow
    state(Kind.Camera, eye)
    lock(Kind.CameraTransform)
    identity()
    translate(true, view.x, 11, view.z - 10)
    lookat(view.x, 0, view.z + 2, 0, 1, 0)
    unlock()
end

-- Text ----------------------------------------------------------------------------------------------------------------

local function shadowedText(x, y, line, r, g, b)
    text(x + 2, y + 2, line, 0.7, 0, 0, 0)
    return text(x, y, line, 1, r, g, b)
end

local function centredText(y, line, r, g, b)
    local width = text(-10000, -10000, line, 0, 0, 0, 0)
    shadowedText((Width - width) / 2, y, line, r, g, b)
end

local function drawFooter()
    new(Kind.Font, "Sans", 18)
    centredText(Height - 34, "arrows, WASD or stick: roll    space: jump    escape: settings", 0.6, 0.65, 0.75)
end

local function drawHud()
    if game.mode == "demo" then
        new(Kind.Font, "Sans", 96)
        centredText(70, "MARBLE", 0.95, 0.97, 1)
        new(Kind.Font, "Sans", 26)
        centredText(180, "Pick up the gems before the minute is out", 0.8, 0.85, 0.95)
        centredText(214, "Press space to play", 1, 0.85, 0.4)
        return drawFooter()
    end
    new(Kind.Font, "Sans", 34)
    shadowedText(24, 18, "Gems " .. game.score, 1, 0.75, 0.9)
    if game.best > 0 then
        new(Kind.Font, "Sans", 20)
        shadowedText(26, 60, "best " .. game.best, 0.75, 0.8, 0.9)
    end
    new(Kind.Font, "Sans", 34)
    local time = ("Time %d"):format(math.ceil(game.timeLeft))
    local width = text(-10000, -10000, time, 0, 0, 0, 0)
    local low = game.mode == "play" and game.timeLeft < 10
    shadowedText(Width - width - 24, 18, time, 1, low and 0.4 or 0.95, low and 0.35 or 0.7)

    if game.mode == "over" then
        new(Kind.Font, "Sans", 72)
        centredText(90, ("%d gems"):format(game.score), 1, 0.8, 0.9)
        new(Kind.Font, "Sans", 26)
        local verdict = game.score == 0 and "Not one this time"
            or game.score >= game.best and "Your best yet!" or ("Best: %d"):format(game.best)
        centredText(180, verdict, 0.8, 0.85, 0.95)
        centredText(214, "Press space to play again", 1, 0.85, 0.4)
    end
    if game.message and game.messageTime > 0 then
        new(Kind.Font, "Sans", 40)
        centredText(110, game.message, 1, 0.45, 0.4)
    end
    if game.paused then
        new(Kind.Font, "Sans", 48)
        centredText(150, "Paused", 0.9, 0.95, 1)
    end
    drawFooter()
end

-- Settings dialog -----------------------------------------------------------------------------------------------------

local dialog

function settingsReady() end

-- A line of text that the player cannot edit, on the dialog's own colour.
local function caption(name, x, y, line)
    gui(Gui.TextField, name, x, y, "", "caption.png", nil, nil, false)
    gui(Gui.Element, Gui.TextField, line)
    gui(Gui.TextField, Gui.Colour, 0.85, 0.88, 0.95, 0.85, 0.88, 0.95, 0.11, 0.13, 0.19, 0.11, 0.13, 0.19)
end

local function buildSettings()
    gui(Gui.Queue, "settingsReady")
    dialog = gui(Gui.Window, "Marble settings", 300, 300)
    gui(Gui.Colour, 0.11, 0.13, 0.19)
    gui(Gui.OnClose, "closeSettings")
    caption("volume caption", 40, 24, "Volume")
    gui(Gui.Slider, "volume", 40, 54, "volumeChanged", 0, 1, 0, "track.png", "knob.png", "knob_hover.png", nil, true)
    gui(Gui.Element, Gui.Slider, Settings.volume)
    caption("shadows caption", 110, 104, "Shadows")
    gui(Gui.Toggle, "shadows", 40, 100, "shadowsToggled", "on.png", "off.png", "on_hover.png", "off_hover.png", nil,
        Settings.shadows)
    caption("trail caption", 110, 150, "Trail")
    gui(Gui.Toggle, "trail", 40, 146, "trailToggled", "on.png", "off.png", "on_hover.png", "off_hover.png", nil,
        Settings.trail)
    gui(Gui.Button, "close", 40, 220, "closePressed", "close.png", "close_down.png", "close_hover.png", nil)
    gui(Gui.Button, "quit", 172, 220, "quitPressed", "quit.png", "quit_down.png", "quit_hover.png", nil)
end

-- These run on the dialog's thread.
function volumeChanged()
    Settings.volume = math.max(0, math.min(1, gui(Gui.Slider)))
    applyVolume()
end
function shadowsToggled() Settings.shadows = gui(Gui.Toggle) and true or false end
function trailToggled() Settings.trail = gui(Gui.Toggle) and true or false end
function closeSettings()
    gui(Gui.Select, dialog)
    gui(Gui.Hide)
    game.paused = false
end
function closePressed()
    if not gui(Gui.Button) then
        sound("click.wav")
        closeSettings()
    end
end
function quitPressed()
    if not gui(Gui.Button) then exit() end
end

local function openSettings()
    if not dialog then buildSettings() end
    sound("click.wav")
    game.paused = true
    gui(Gui.Select, dialog)
    gui(Gui.Move, (Width - 300) / 2, (Height - 300) / 2)
    gui(Gui.Show)
end

-- Escape, or the pad's start button, opens the dialog and closes it again.
function toggleSettings()
    if game.paused then closeSettings() else openSettings() end
end
function keyChanged()
    if get(Query.KeyPressed) and get(Query.LastKey) == VirtualKey.Escape then toggleSettings() end
end
addeventcb("keyChanged", "onkey", 3)
new(Controller.OnPress, "toggleSettings", 0, Button.Start, 2)

-- Drawing -------------------------------------------------------------------------------------------------------------

function frame()
    if game.newArena then
        buildArena()
        game.newArena, stepTime, lastTrail, marble.trailing = false, 0, {0, 0}, false
    end
    state(Kind.Scene, arena)
    if not game.paused then update(math.min(get(cFTIME), 0.1)) end

    state(Kind.Light, sun)
    state(Kind.Camera, eye)
    state(Kind.Scene, arena)
    render()

    -- Mark the shadows in the stencil, then darken the pixels in them with one quad over the picture.
    if Settings.shadows then render(Render.Shadows) end
    state(Kind.Scene, overlay)
    state(Kind.Camera, flat)
    render()
    set(Device.DepthTest, Switch.Off)
    if Settings.shadows then
        set(Device.DepthTest, Stencil.Shadowed)
        fade(0, 0, Width, Height, 5, -0.5, 0.02, 0.03, 0.08)
        set(Device.DepthTest, Stencil.Everywhere)
    end
    -- A dark band behind the title.
    if game.mode ~= "play" then fade(0, 60, Width, 250, 5, -0.5, 0.01, 0.01, 0.03) end
    set(Device.DepthTest, Switch.On)
    drawHud()
end

addeventcb("frame", "render", 4)
