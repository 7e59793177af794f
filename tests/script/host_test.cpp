/*
 * Runs Lua scripts in a game to check its events, threads, sandboxes, sockets, game objects and
 * file functions, and how it fails and closes. Most checks are made by the script itself; where
 * output, error text or exit status matters, the C++ side reads the outcome after the game has
 * ended. Two tests skip the game and call the allocator of a script host directly. A script
 * normally ends with exit(), which still fires the onexit event and waits for running threads, so
 * much of the testing happens after that call.
 */
#include "script/script_host.h"
#include "support/game.h"

namespace vek::test {
namespace {

TEST(Lua, NumbersAreSinglePrecision) {
    // A float holds whole numbers exactly up to 16777216, so adding one there changes nothing, and
    // 16777215 is the last odd one whose remainder can be right. A random fraction just below one
    // could round up to one and give 4 instead of 3. The dumped header says that a number takes 4
    // bytes, and the chunk must load again with its string and its fraction intact.
    Game().check(R"lua(
        expect(16777216 + 1, 16777216)
        expect(16777215 % 10, 5)
        for i = 1, 100000 do assert(math.random(3) <= 3) end
        local chunk = string.dump(function() return "kept", 0.5 end)
        expect(chunk:sub(1, 12), "\27LuaQ\0\1\4\4\4\4\0")
        expect({loadstring(chunk)()}, {"kept", 0.5})
        exit())lua");
}

TEST(Host, ItsAllocatorTakesAnOldSizeOfZeroForNoBlock) {
    // Also fetches the pointer that has to be handed back with each call to the allocator.
    const ScriptHost host;
    void* user = nullptr;
    const lua_Alloc allocate = lua_getallocf(host.luaState(), &user);
    char stale[16];
    // The pointer leads to the stack, so passing it to realloc or free would be an error. Only the
    // old size of zero tells that there is no block behind it.
    void* block = allocate(user, stale, 0, 32);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(allocate(user, stale, 0, 0), nullptr);
    // The one real release here: a block of 32 bytes goes down to zero.
    EXPECT_EQ(allocate(user, block, 32, 0), nullptr);
}

// Blocks that are asked for but never written cost nothing here, so this takes no memory to speak of.
TEST(Host, ItsAllocatorRefusesWhatScriptsTogetherMayNotHold) {
    const ScriptHost host;
    void* user = nullptr;
    const lua_Alloc allocate = lua_getallocf(host.luaState(), &user);
    constexpr size_t Gigabyte = size_t(1) << 30;
    // Too much on its own, even with nothing else held.
    EXPECT_EQ(allocate(user, nullptr, 0, 3 * Gigabyte), nullptr);
    void* held = allocate(user, nullptr, 0, Gigabyte);
    ASSERT_NE(held, nullptr);
    // Refused because of the gigabyte already held, as the two would come to 2.5.
    EXPECT_EQ(allocate(user, nullptr, 0, Gigabyte + Gigabyte / 2), nullptr);
    // Shrinking has to lower the total: half a gigabyte remains, and with the next request 1.5 are
    // held, which is allowed.
    held = allocate(user, held, Gigabyte, Gigabyte / 2);
    ASSERT_NE(held, nullptr);
    void* more = allocate(user, nullptr, 0, Gigabyte);
    EXPECT_NE(more, nullptr);
    // The old sizes must be the true ones, as the allocator is told by its caller how much a block
    // held.
    allocate(user, more, Gigabyte, 0);
    allocate(user, held, Gigabyte / 2, 0);
}

TEST(Host, FailuresReachTheExitStatusAndStandardError) {
    // Started without a script, the game has to name the file it looked for.
    EXPECT_TRUE(Game().startAsIs().finish().failedWith("startup.dat"));
    const struct {
        const char *script, *message;
    } cases[] = {
        {"x = = 1", ":1: unexpected symbol"},
        {"\nerror('in the first entry') exit()", ":2: in the first entry"},
        {"fail('100%s')", "100%s"},
        {"free(cEVENT, 'nowhere')", "could not remove event nowhere"},
        {"function f() error('late') end addeventcb('f', 'onexit', 1) exit()", ":1: late"},
        {"addeventcb('missing', 'onexit', 1) exit()", "'missing'"},
        {"function f() error('threaded') end new(5632, 'f') sleep(100)", ":1: threaded"},
    };
    for (const auto& c : cases) EXPECT_TRUE(Game().run(c.script).failedWith(c.message)) << c.script;

    // Errors in code given to call are reported but do not end the script, which reaches its
    // exit() with status 0, even past text that does not compile.
    const Outcome dropped = Game().run("call('error(\"dropped\")') call('x = ') exit()");
    EXPECT_EQ(dropped.status, 0);
    EXPECT_NE(dropped.err.find(":1: dropped"), std::string::npos);
}

TEST(Host, AnOverloadThatNobodyTakesNamesItsCaller) {
    // The result goes through a local variable on purpose: returning the call directly would make
    // it a tail call, and Lua would drop the frame of the caller that the message describes. The
    // lines are those of the script, 1 for the function and 2 for the call.
    Game().check(R"lua(local function ask()
            local result = get(987654)
            return result
        end
        expect(ask(), "called from ? (line defined at 1, current line 2)")
        assert(declined(pause(true)) and declined(addeventcb("f", "nowhere", 1)))
        exit())lua");
}

TEST(Events, CallbacksMayChangeTheGroupThatFiresThem) {
    // Group and callback names ignore case. What a callback adds while it fires may run in the
    // same pass, hence oa, and a nested trigger runs whatever is still in the group, hence a(a).
    // Once drop frees the group, the pass in progress still reaches a, and the next finds nothing.
    // Freeing the built-in render group leaves its callbacks in place. The group called bad must
    // raise its error both times, so a failed pass may not leave it marked as firing.
    Game().check(R"lua(
        local calls = ""
        local function fire(group) calls = "" trigger(group) return calls end
        function a() calls = calls .. "a" end
        function once() calls = calls .. "o" freecb() addeventcb("a", "G", 2) end
        function again() calls = calls .. "(" freecb("AGAIN") trigger("g") calls = calls .. ")" end
        function drop() free(cEVENT, "g") end

        new(cEVENT, "g")
        addeventcb("once", "g", 1)
        expect(fire("g"), "oa")
        addeventcb("again", "g", 3)
        expect(fire("g"), "a(a)")
        freecb() -- outside a firing
        expect(fire("g"), "a")
        freecb(2)
        expect(fire("g"), "")
        addeventcb("drop", "g", 1) addeventcb("a", "g", 1) addeventcb("once", "g", 1)
        free(cEVENT, "g", "once")
        expect(fire("g"), "a")
        expect(fire("g"), "")

        addeventcb("a", "render", 1)
        free(cEVENT, "render")
        expect(fire("render"), "a")

        function raise() error("raised") end
        new(cEVENT, "bad") addeventcb("raise", "bad", 1)
        assert(not coroutine.resume(coroutine.create(function() trigger("bad") end)))
        assert(not pcall(trigger, "bad"))
        exit())lua");
}

// Without the wait, such a pass never ends: the guard in `counted` ends the game then.
TEST(Events, ACallbackThatAddsItselfAgainWaitsForTheNextPass) {
    // Put before each case. The fifth run ends the game, so a case succeeds only if its callback
    // really comes back in later passes.
    const std::string counted = R"(
        openWindow()
        runs = 0
        function counted() runs = runs + 1 expect(runs < 100000, true) if runs == 5 then exit() end end
    )";
    // One case for each way of being called: per frame, on render, by a trigger from another
    // group, by visibility, at exit and by a timer, then the methods of a game object, which use
    // stop() in place of freecb(). The visibility case first has to set up a view with a ball in
    // it, or its event would have nothing to fire for.
    const char* const cases[] = {
        R"(function f() counted() freecb() addeventcb("f", "perframe", 1) end addeventcb("f", "perframe", 1))",
        R"(function f() counted() freecb() addeventcb("f", "render", 1) end addeventcb("f", "render", 1))",
        R"(function f() counted() freecb() addeventcb("f", "onkey", 1) end addeventcb("f", "onkey", 1)
           function press() trigger("onkey") end addeventcb("press", "perframe", 1))",
        R"(new(5891, 1) new(262, "stage") new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100)
           lock(0x100104) translate(true, 0, 0, 10) unlock()
           new(257, "ball", 2049, 8, 8) new(261, "red") new(0x100101)
           function f() counted() freecb() addeventcb("f", "onvisible", 1) end addeventcb("f", "onvisible", 1)
           function draw() render() end addeventcb("draw", "render", 1))",
        R"(function f() counted() freecb() addeventcb("f", "onexit", 1) end addeventcb("f", "onexit", 1) exit())",
        R"(function f() counted() freecb() addtimedcb("f", 100, 1) end addtimedcb("f", 100, 1))",
        R"(hero = GAMEOBJECT("hero")
           function hero:f() counted() self:stop() self:addeventcb("f", "perframe", 1) end
           hero:addeventcb("f", "perframe", 1))",
        R"(hero = GAMEOBJECT("hero")
           function hero:f() counted() self:stop() self:addtimedcb("f", 100, 1) end
           hero:addtimedcb("f", 100, 1))",
    };
    for (const char* script : cases) EXPECT_TRUE(Game().run(counted + script).succeeded()) << script;
}

TEST(Events, OnlyTheCallbackThatRanWaitsForTheNextPass) {
    // In the first pass f removes itself and adds both f and h; h runs at once while the new f
    // waits, which gives fh. In the second half both methods are called m, yet b runs in the pass
    // in which a adds it, so the wait belongs to the object and its method, not to the name alone.
    // The guard in note stops a pass that would go on for ever.
    Game().check(R"lua(
        local calls = ""
        local function note(letter) calls = calls .. letter expect(#calls < 100, true) end
        local function fire(group) calls = "" trigger(group) return calls end
        new(cEVENT, "g")
        function f() note("f") freecb() addeventcb("f", "g", 1) addeventcb("h", "g", 2) end
        function h() note("h") end
        addeventcb("f", "g", 1)
        expect({fire("g"), fire("g"), fire("g")}, {"fh", "fh", "hfh"})

        new(cEVENT, "k")
        a, b = GAMEOBJECT("a"), GAMEOBJECT("b")
        function a:m() note("a") b:addeventcb("m", "k", 1) self:addeventcb("m", "k", 1) end
        function b:m() note("b") end
        a:addeventcb("m", "k", 1)
        expect({fire("k"), fire("k")}, {"ab", "aba"})
        exit())lua");
}

TEST(Events, EachHasASelectionOfItsOwn) {
    // The callback starts from 10, the value current when it was added, and not from the 50 set
    // afterwards. Its first run leaves 11, the second sees 11 and leaves 12. Freeing the event
    // brings back the 50.
    Game().check(R"lua(
        function count() seen = get(314) set(314, seen + 1) end
        new(cEVENT, "g")
        set(314, 10) addeventcb("count", "g", 1) set(314, 50)
        trigger("g") trigger("g")
        expect({seen, get(314)}, {11, 12}) -- the event's record stays current
        free(cEVENT, "g")
        expect(get(314), 50)
        exit())lua");
}

TEST(Sandbox, PassesValuesAndNeverCode) {
    // A sandbox can call only host functions that were given to it by name, and number 9 does not
    // exist, so nothing arrives at first. Strings, numbers, booleans and nil cross over, however
    // long or full of quotes; tables and functions become nil but keep their place, so the count
    // is 8. The quote and bracket at the start of the string would end a literal if the call were
    // pasted together as source text. Number 0 is the host itself.
    const Outcome outcome = Game().run(R"lua(
        game = {}
        function game.take(...) got = {n = select("#", ...), ...} end
        take = game.take
        expect({new(cSANDBOX), new(cSANDBOX)}, {1, 2})
        new(cSANDBOX, 2, "take") new(cSANDBOX, 9, "take") set(cSANDBOX, 9, "take(1)")
        expect(got, nil)
        set(cSANDBOX, 2, [[take('") escaped = true --\0\n', 1 / 3, nil, false, {}, ("x"):rep(5000), new, cTIME)]])
        expect(got, {'") escaped = true --\0\n', 1 / 3, nil, false, nil, ("x"):rep(5000), nil, 281})
        expect({got.n, escaped}, {8})
        set(cSANDBOX, 0, "here = true")
        assert(here)
        function bounce() set(cSANDBOX, 1, "bounce()") end
        new(cSANDBOX, 1, "bounce") bounce()
        exit())lua");
    EXPECT_EQ(outcome.status, 0);
    // The two sides call each other without end until the depth limit stops them. Comparing all of
    // the error text shows that nothing else went wrong, and the status stays 0.
    EXPECT_EQ(outcome.err, "script error: calls between sandbox and host nest too deeply\n");
}

TEST(Threads, ShareTheStateWithoutStarvingEachOther) {
    // The loops in spin and at the end of the script call no function, so a thread has to be
    // interrupted even inside plain bytecode. Each churn keeps its last hundred tables while the
    // others allocate and collect; slot 0 must end with 100000, the last multiple of 100. The
    // thread last begins its wait only when onexit has set leaving.
    const Outcome outcome = Game().run(R"(
        local finished = {}
        function churn(name)
            local kept = {}
            for i = 1, 100000 do
                kept[i % 100] = {i, tostring(i)}
                if i % 1000 == 0 then trigger("g") end
            end
            expect(kept[0], {100000, "100000"})
            finished[name] = true
        end
        function garbage() for i = 1, 50 do local _ = {i} end end
        function one() churn(1) end
        function two() churn(2) end
        function spin() while not (finished[1] and finished[2]) do end finished[3] = true end
        function last() while not leaving do sleep(0.001) end sleep(0.05) print("waited for") end
        function leave() leaving = true end
        new(cEVENT, "g") addeventcb("garbage", "g", 1) addeventcb("leave", "onexit", 1)
        expect(type(new(5632, "spin")), "thread")
        new(5632, "one") new(5632, "two") new(5632, "last")
        collectgarbage()
        churn(4)
        while not finished[3] do end
        exit())");
    EXPECT_TRUE(outcome.succeeded());
    // Printed 0.05 seconds after the exit began, so the game must have waited for that thread.
    EXPECT_EQ(outcome.out, "waited for\n");
}

TEST(Network, AThreadAnswersTheSearchForHosts) {
    Game().check(R"lua(
        expect(opensocket(), socket)
        local guid = "{DEADBEAF-6A52-4254-827E-C6C3807B5EC3}"
        local server, stranger, planter = socket.udp(), socket.udp(), socket.udp()
        assert(server:setsockname("127.0.0.1", 0) and planter:setsockname("127.0.0.2", 0))
        local _, port = server:getsockname()
        function answer()
            local query, address, from = server:receivefrom() -- blocks, while the main thread goes on
            expect(query, "VEK?" .. guid)
            stranger:sendto("VEK!" .. guid:gsub("D", "0") .. "another game", address, from)
            stranger:sendto("VEK!", address, from)
            planter:sendto("VEK!" .. guid .. "never asked", address, from) -- a sound answer, from a host not asked
            for i = 1, 2 do server:sendto("VEK!" .. guid .. ("n"):rep(40), address, from) end
        end
        new(5632, "answer")
        local providers, hosts, messages = {}, {}, 0
        function provider(name) table.insert(providers, name) end
        function host(text) table.insert(hosts, text) end
        function message() messages = messages + 1 end

        expect(net(4617, "host", "127.0.0.1", port), false)
        assert(net(4609, "provider", "message") and net(4609, "provider", "message"))
        local start = socket.gettime()
        assert(net(4617, "host", "127.0.0.1", port))
        assert(socket.gettime() > start)
        expect({#providers, messages}, {1, 2})
        expect(hosts, {("n"):rep(30) .. " ( 127.0.0.1:" .. port .. " )"})
        exit())lua");
}

// A host that listens on every address of this machine answers from the address that the query was sent from.
TEST(Network, ASearchOfThisMachineHearsTheAddressThatAsked) {
    Game().check(R"lua(
        opensocket()
        local server = socket.udp()
        assert(server:setsockname("*", 0))
        local _, port = server:getsockname()
        server:settimeout(0.05)
        function answer()
            while not done do
                local query, address, from = server:receivefrom()
                if query then server:sendto("VEK!{DEADBEAF-6A52-4254-827E-C6C3807B5EC3}everywhere", address, from) end
            end
        end
        new(5632, "answer")
        function host(text) table.insert(hosts, text) end
        function none() end
        assert(net(4609, "none", "none"))
        for _, asked in ipairs{"127.0.0.2", "0.0.0.0"} do
            hosts = {}
            assert(net(4617, "host", asked, port))
            expect(hosts, {"everywhere ( 127.0.0.1:" .. port .. " )"})
        end
        done = true
        exit())lua");
}

// A game ends a thread that waits on a socket by closing the socket; the game could not end otherwise.
TEST(Network, ClosingASocketEndsTheWaitOfAThreadOnIt) {
    // The flag waiting is set just before the blocking call, so the short sleep after it gives the
    // thread time to get inside. The deadline of two seconds turns a wait that never ends into a
    // failed comparison. The client socket is kept in a variable so that its connection stays
    // open, as the third wait would otherwise end by itself.
    Game().check(R"lua(
        opensocket()
        local listener = socket.bind("127.0.0.1", 0)
        local server = socket.bind("127.0.0.1", 0)
        local address, port = server:getsockname()
        local client = socket.connect(address, port)
        local udp = socket.udp() assert(udp:setsockname("127.0.0.1", 0))
        for _, case in ipairs{{udp, "receive"}, {listener, "accept"}, {server:accept(), "receive"}} do
            waiting, result = nil, nil
            function wait() waiting = true result = {case[1][case[2]](case[1])} end
            new(5632, "wait")
            while not waiting do sleep(0.001) end
            sleep(0.02)
            case[1]:close()
            local deadline = socket.gettime() + 2
            while not result and socket.gettime() < deadline do sleep(0.001) end
            expect({result ~= nil, result and result[1]}, {true, nil})
        end
        exit())lua");
}

TEST(GameObject, RunsItsMethodsThroughItsLife) {
    // Indices 7 and -1 name no state and change nothing, while 0 leaves the current one, so the
    // seven changes give enter leave other enter. Methods are looked up by the global name of the
    // object: when the first hero is collected, its leave and destroy land on the second. Its
    // event callback goes with it, so no frame is recorded.
    const Outcome outcome = Game().run(R"(
        local calls = {}
        local function taken() local all = table.concat(calls, " ") calls = {} return all end
        local function make(name)
            local object = GAMEOBJECT(name)
            for _, method in ipairs{"init", "halt", "destroy", "frame", "enter", "leave", "other"} do
                object[method] = function(self) assert(self == _G[name]) table.insert(calls, method) end
            end
            return object
        end
        hero = make("hero")
        expect(getmetatable(hero), GAMEOBJECT)
        assert(tostring(hero._go):find("^GAMEOBJECT %(0x") and not pcall(hero.start, {_go = io.stdout}))
        new(cEVENT, "g")
        hero:addeventcb("frame", "g", 1) hero:addeventcb("frame", "nowhere", 1)
        hero:start() trigger("g") hero:stop() trigger("g")
        expect(taken(), "init frame halt")
        expect({hero:reg("enter", "leave"), hero:reg("other")}, {1, 2})
        for _, index in ipairs{1, 7, -1, 2, 0, 0, 1} do hero:change(index) end
        expect(taken(), "enter leave other enter")

        hero:addeventcb("frame", "g", 1)
        hero = make("hero") -- the first object's last calls land on its successor
        collectgarbage() trigger("g")
        expect(taken(), "leave destroy")

        hero:addeventcb("frame", "g", 1)
        hero = nil
        collectgarbage() trigger("g")

        last = GAMEOBJECT:new("last")
        function last:enter() end
        function last:leave() print("left") end
        function last:destroy() print("destroyed") end
        last:change(last:reg("enter", "leave"))
        exit())");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // At exit the last object leaves its state but is not destroyed.
    EXPECT_EQ(outcome.out, "left\n");
    // With hero set to nil there is no object left to receive the call, which is reported without
    // changing the status.
    EXPECT_NE(outcome.err.find("'destroy' of game object 'hero'"), std::string::npos) << outcome.err;
}

TEST(Host, ClosesInOrderWhateverFinalisersDo) {
    // Finalisers run while the game closes, when some services are already gone. The sandbox
    // closes before the host, so bye comes first, and the host's finaliser can then neither make a
    // new one nor reach the old. Threads are refused, but an object made this late still leaves
    // its state, and events and sockets still work. An error or exit() in one leave does not keep
    // the next from running. The last finaliser creates its successor each time, and closing must
    // end all the same.
    const struct {
        const char *script, *out;
    } cases[] = {
        {R"lua(sb = new(cSANDBOX) function report(x) print(x) end new(cSANDBOX, sb, "report")
            set(cSANDBOX, sb, "keep = newproxy(true) getmetatable(keep).__gc = function() report('bye') end")
            keep = newproxy(true)
            getmetatable(keep).__gc = function() print(new(cSANDBOX) == nil) set(cSANDBOX, sb, "report('again')") end)lua",
         "bye\ntrue\n"},
        {R"lua(function worker() print("ran") end
            keep = newproxy(true) getmetatable(keep).__gc = function() print(declined(new(5632, "worker"))) end
            starter = GAMEOBJECT("starter") function starter:enter() end
            function starter:leave() print(declined(new(5632, "worker"))) end
            starter:change(starter:reg("enter", "leave")))lua",
         "true\ntrue\n"},
        {R"lua(keep = newproxy(true)
            getmetatable(keep).__gc = function()
                late = GAMEOBJECT("late") function late:enter() end function late:leave() print("late leave") end
                late:change(late:reg("enter", "leave"))
            end)lua",
         "late leave\n"},
        {R"lua(new(cEVENT, "g") function cb() print("fired") end
            keep = newproxy(true)
            getmetatable(keep).__gc = function()
                addeventcb("cb", "g", 1) addtimedcb("cb", 10, 1) trigger("g") freecb(1) trigger("g")
                new(cEVENT, "h") free(cEVENT, "h") pause(false, 0) set(cTIME) call(288, "cb") tick()
                opensocket() udp = socket.udp() print(udp:setsockname("127.0.0.1", 0), gui(4609, "late", 9, 9) == nil)
            end)lua",
         "fired\n1\ttrue\n"},
        {R"lua(for i, body in ipairs{"error('leaving')", "exit()", "print('left')"} do
                local object = GAMEOBJECT("o" .. i) _G["o" .. i] = object
                function object:enter() end object.leave = loadstring(body)
                object:change(object:reg("enter", "leave"))
            end)lua",
         "left\n"},
        {"function again() keep = newproxy(true) getmetatable(keep).__gc = again end again()", ""},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Game().run(std::string(c.script) + " exit()");
        EXPECT_EQ(outcome.status, 0) << c.script << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << c.script;
    }
}

TEST(Threads, ThoseRunningAtTheEndAndThoseStartedByOnExitFinish) {
    // Both threads do their work only after the exit has begun: early waits for leaving, and late
    // is started by the onexit callback itself. They change events, draw and tick during that
    // time, so none of it may be taken down before they finish. The flag finished makes late wait
    // for early, which fixes the order of the output.
    const Outcome outcome = Game().run(R"(
        openWindow(32, 32)
        new(cEVENT, "g")
        function work()
            for i = 1, 20 do
                addeventcb("work", "g", 3) freecb(3) trigger("g") new(cEVENT, "t" .. i)
                set(314, i) text(1, 1, "x") draw(0, 0, 1, 1) render() tick() sleep(0.002)
            end
        end
        function early() while not leaving do sleep(0.001) end work() print("early") finished = true end
        function late() while not finished do sleep(0.001) end work() print("late") end
        function leave() leaving = true new(5632, "late") end
        addeventcb("leave", "onexit", 1)
        new(5632, "early")
        exit())");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "early\nlate\n");
}

TEST(Files, PathsAndPatternsWorkAsOnWindows) {
    Game game;
    for (const char* name : {"Data/One.TXT", "Data/two[1].png", "Data/plain"}) game.write(name, "");
    // Names match whatever their case, and a backslash separates folders. The pattern *.* also
    // takes plain, which has no dot, and lists both dot entries. A pattern without matches and a
    // folder that does not exist both give an empty list. After the change of folder, getcwd shows
    // Data as it is spelt on disk, and dir() without a pattern lists the same five entries.
    game.check(R"lua(
        expect(dir("data\\*.*"), {".", "..", "One.TXT", "plain", "two[1].png"})
        expect({dir("DATA/o?e.txt"), dir("data/*[1]*"), dir("data/*.none"), dir("none/*")},
               {{"One.TXT"}, {"two[1].png"}, {}, {}})
        assert(not chdir("none") and chdir(".\\DATA") and getcwd():find("/Data$") and #dir() == 5)
        exit())lua");
}

} // namespace
} // namespace vek::test
