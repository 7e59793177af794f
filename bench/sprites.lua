-- 10,000 blended 16 x 16 quads a frame through one quad batch, all moving.
new(5891, 0, "bench") new(5897, 0, "textures")

local file = io.open("sprite.tga", "wb")
file:write(string.char(0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 16, 0, 32, 40))
for y = 0, 15 do
    for x = 0, 15 do file:write(string.char(255, y * 17, x * 17, 128)) end
end
file:close()
load(263, "sprite.tga")

new(261, "sprite")
lock(261)
set(261, 263)                                   -- the texture, in slot 0
set(261, 1536, 2) set(261, 1653, 2)             -- its colour and alpha as they are
set(261, 1570, 5) set(261, 1571, 6)             -- blended by its alpha
set(261, 5856, 2) set(261, 5857, 2)             -- filtered linearly
unlock()
set(258, 2052)
-- Quads whose first number is 257, 261, 4609 or 4610 would be taken for codes, so x starts at 1100 and the camera
-- looks there.
Bench.pixelCamera(1100)

Bench.frames("sprites", function(frame)
    render()
    state(261, "sprite")
    draw(4609)
    for i = 1, 10000 do
        local x, y = 1100 + (i * 37 + frame) % 1008, i * 91 % 752
        draw(x, y, 0, 0, x + 16, y + 16, 1, 1, 5)
    end
    draw(4610)
end)
