-- Catch: move the paddle with the arrow keys or the mouse and catch the falling squares. Escape ends the game.

local Width, Height = 800, 600
local Key = {left = 203, right = 205, escape = 1} -- scan codes, held state read in "render"
local Set = {material = 261, diffuse = 276, lighting = 258, off = 2052, clearColour = 276}
local New = {camera = 260, material = 261, font = 4688, documents = 5891}

setcaption("Catch")
setfullscreen(false)
setresolution(Width, Height)
pospone(false)

new(New.documents, 0, "catch")
set(Set.clearColour, 16, 20, 36)

-- A camera that counts in pixels, with (0, 0) at the top left.
new(New.camera, "screen")
set(New.camera, 0, Width, Height, 1, 10)
lock(0x100104) identity() rotate(0, math.pi / 2, 1, 0, 0) translate(true, -Width / 2, Height / 2, 0) unlock()

local function colouredMaterial(name, r, g, b)
    local id = new(New.material, name)
    lock(New.material) set(Set.material, Set.diffuse, b, g, r) unlock()
    return id
end
local paddleMaterial = colouredMaterial("paddle", 0.95, 0.75, 0.2)
local dropMaterial = colouredMaterial("drop", 0.3, 0.8, 1)
local missMaterial = colouredMaterial("miss", 0.9, 0.25, 0.3)

local paddle = {x = Width / 2, width = 120}
local drops, score, missed, nextDrop = {}, 0, 0, 0

-- Under the camera above, a quad's corners are pixels of the picture.
local function quad(x, y, w, h)
    draw(x, y, 0, 0, x + w, y + h, 1, 1, 5)
end

local function update(step)
    if get(Key.escape) then exit() end
    local speed = 600 * step
    if get(Key.left) then paddle.x = paddle.x - speed end
    if get(Key.right) then paddle.x = paddle.x + speed end
    paddle.x = math.max(paddle.width / 2, math.min(Width - paddle.width / 2, paddle.x))

    nextDrop = nextDrop - step
    if nextDrop <= 0 then
        drops[#drops + 1] = {x = math.random(20, Width - 40), y = -20, speed = 150 + math.random() * 150 + score * 4}
        nextDrop = math.max(0.25, 1 - score * 0.02)
    end
    for i = #drops, 1, -1 do
        local drop = drops[i]
        drop.y = drop.y + drop.speed * step
        local caught = drop.y + 20 >= Height - 40 and drop.y < Height - 20
            and math.abs(drop.x + 10 - paddle.x) < paddle.width / 2 + 10
        if caught then
            score = score + 1
            table.remove(drops, i)
        elseif drop.y > Height then
            missed = missed + 1
            table.remove(drops, i)
        end
    end
end

function follow()
    local x = get(295)
    paddle.x = x
end

function frame()
    update(math.min(get(cFTIME), 0.1))
    state(New.camera, "screen") render()
    set(Set.lighting, Set.off)
    state(New.material, "drop")
    draw(4609)
    for _, drop in ipairs(drops) do quad(drop.x, drop.y, 20, 20) end
    draw(4610)
    state(New.material, "paddle")
    quad(paddle.x - paddle.width / 2, Height - 40, paddle.width, 14)
    if missed > 0 then
        state(New.material, "miss")
        for i = 1, math.min(missed, 20) do quad(Width - 24 * i, 12, 16, 16) end
    end
    new(New.font, "Sans", 28)
    text(16, 10, "Caught " .. score, 1, 1, 1, 1)
    new(New.font, "Sans", 18)
    text(16, Height - 20, "arrow keys or mouse move, escape ends", 1, 0.6, 0.65, 0.8)
end

addeventcb("frame", "render", 1)
addeventcb("follow", "onmousemove", 1)
