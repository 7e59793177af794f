-- 10,000 static lit spheres of 64 triangles on a grid, about 1,400 of them in view, under one point light.
new(5891, 0, "bench")
new(262, "field")
new(257, "ball", 2049, 8, 8)
new(261, "grey") set(261, 276, 1, 1, 1)

for z = -198, 198, 4 do
    for x = -198, 198, 4 do
        new(0x100101)
        lock(0x100101) translate(true, x, 0, z) unlock()
        set(0x100101, 272)
    end
end
set(0x100101, 276) -- the shape's vertices are black until painted with the material's colour
new(0x100102, "lamp")
lock(0x100102) translate(true, 0, 50, 0) unlock()
set(0x100102, 4864, 1000) set(0x100102, 272)
set(262, 5637)

new(260, "eye")
set(260, 262, math.pi / 4, 4 / 3, 1, 2000)
lock(0x100104) identity() translate(true, 0, 20, 0) lookat(0, 0, 60, 0, 1, 0) unlock()

Bench.frames("nodes", function() render() end)
