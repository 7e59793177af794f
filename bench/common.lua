-- Shared by the scenes: a 1024 x 768 window, and a timer of the frames that leaves out the frame loop's sleep.
setfullscreen(false) setresolution(1024, 768) pospone(false)
opensocket()

Bench = {}

-- Runs `frame` in "render" for 20 frames of warm-up and 100 timed ones, then prints "<name> <ms per frame>".
function Bench.frames(name, frame)
    local count = 0
    function BenchRender() count = count + 1 frame(count) end
    addeventcb("BenchRender", "render", 1)
    for _ = 1, 20 do tick() end
    local start = socket.gettime()
    for _ = 1, 100 do tick() end
    print(("%s %.3f"):format(name, (socket.gettime() - start) * 1000 / 100))
    -- Leaves the last picture up for that many seconds, to be looked at.
    sleep(tonumber(os.getenv("VEK_BENCH_HOLD") or "0"))
    exit()
end

-- A camera that counts in pixels, with (left, 0) at the top left of the window.
function Bench.pixelCamera(left)
    new(260, "pixels")
    set(260, 0, 1024, 768, 1, 10)
    lock(0x100104) identity() rotate(0, math.pi / 2, 1, 0, 0) translate(true, -512 - left, 384, 0) unlock()
end
