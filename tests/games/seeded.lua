-- The start of each script that calls at random: a test runs this file and the script as one chunk.
--
-- Environment: VEK_SEED (default 1), VEK_CALLS (default 10000).
local seed = tonumber(os.getenv("VEK_SEED") or "1")
local total = tonumber(os.getenv("VEK_CALLS") or "10000")

-- Numbers are single precision here, so the generator is one whose every product stays exact (Wichmann and Hill's).
local s1, s2, s3 = 1 + seed % 30000, 2 + seed % 30000, 3 + seed % 30000
local function random(n)
    s1, s2, s3 = 171 * s1 % 30269, 172 * s2 % 30307, 170 * s3 % 30323
    return math.floor((s1 / 30269 + s2 / 30307 + s3 / 30323) % 1 * n) % n + 1
end
local function pick(list) return list[random(#list)] end
