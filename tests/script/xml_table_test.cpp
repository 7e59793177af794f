/*
 * Runs Lua scripts in a Game that save tables as XML and load them again through data. With a
 * table first the call saves, with a file name first it loads into the table given second. The
 * tests write files by hand where a save would not produce them, and look at the files afterwards
 * where Lua cannot see the difference.
 */
#include "support/game.h"

#include <gmock/gmock.h>

namespace vek::test {
namespace {

TEST(XmlTable, SurvivesARoundTrip) {
    Game game;
    // The table read into already has entries: kept must survive the load and x must be replaced.
    // The second name differs in case on purpose. The empty table, the empty string and the
    // function come back as nil, and the key true must not make the save fail.
    game.check(R"lua(
        local texts = {" <a & b> ", "  ", "one\r\ntwo", "\r", "\228\255"}
        assert(data({10, "a", x = true, digits = "42", sub = {texts, [-0.5] = false}, empty = {}, none = "", f = print,
                     [true] = 1}, "saved.xml"))
        local read = {kept = 1, x = 2}
        assert(data("SAVED.xml", read))
        expect(read, {10, "a"})
        expect({read.kept, read.x, read.digits, read.sub[-0.5], read.sub[1]}, {1, true, 42, false, texts})
        expect({read.empty, read.none, read.f}, {})
        exit())lua");
    EXPECT_THAT(contentsOf(game.path("saved.xml")),
                testing::HasSubstr(R"(<n1.000000 I="N" V="N">10.000000</n1.000000>)"));
}

TEST(XmlTable, WhatCouldNotBeReadBackIsNotSaved) {
    Game game;
    game.write("old.xml", "old");
    // deep is 100 tables inside each other. shared is only 20 tables in memory, but written out it
    // doubles 19 times, to 524,288 copies of the innermost one.
    game.check(R"lua(
        local cycle, deep, shared = {}, {1}, {x = 1}
        cycle.a, cycle.b = cycle, cycle
        for i = 1, 99 do deep = {deep} end
        for i = 1, 19 do shared = {a = shared, b = shared} end -- a million elements and more
        for _, value in ipairs{cycle, deep, shared, {["two words"] = 1}, {[""] = {1}}, {['a b="c"'] = 1}} do
            expect(data(value, "old.xml"), false)
        end
        expect({data({}, "no/folder.xml"), data("missing.xml", {}), data("old.xml", {}), data(1, 2)},
               {false, false, false, false})
        exit())lua");
    // A refused save must leave the earlier file as it was.
    EXPECT_EQ(contentsOf(game.path("old.xml")), "old");
}

TEST(XmlTable, MalformedEntriesAreSkipped) {
    Game game;
    // Only "on" and "n2" count. An element without V is a table if it has child elements, which
    // noValue lacks; NaN cannot be a key in Lua.
    game.write("hand.xml", R"(<?xml version="1.0"?><vekdata><!-- note -->
        <on I="S" V="B"> TRUE </on> <noKey V="N">1</noKey> <noValue I="S">1</noValue> <odd I="S" V="?">1</odd>
        <nnan I="N" V="N">1</nnan> <bare><a I="S" V="N">1</a></bare> <n2 I="N"><a I="S" V="S">7</a></n2></vekdata>)");
    game.check(R"lua(
        local read, count = {}, 0
        assert(data("hand.xml", read))
        for _ in pairs(read) do count = count + 1 end
        expect({count, read.on, read[2].a}, {2, true, "7"})
        exit())lua");
}

TEST(XmlTable, FilesThatWouldTakeTheParserTooLongAreRefused) {
    Game game;
    // The element has "I" and "V", and these besides.
    const auto entry = [](int extraAttributes) {
        // The names are numbered because XML forbids repeating an attribute within an element.
        std::string element = "<a I='S' V='N'";
        for (int i = 0; i < extraAttributes; ++i) element += " x" + std::to_string(i) + "=''";
        return "<vekdata>" + element + ">1</a></vekdata>";
    };
    // 62 and the two others make 64 attributes, the most that is accepted; 63 make 65.
    game.write("full.xml", entry(62));
    game.write("crowded.xml", entry(63));
    const std::string equals(200, '=');
    std::string nodes = "<vekdata>";
    for (int i = 0; i < 1 << 20; ++i) nodes += "<a/>";
    game.write("long.xml", nodes + "</vekdata>");
    // Equals signs and quotes in comments, text and CDATA must not be taken for attributes.
    game.write("marks.xml", "<vekdata><!-- \" ' --><s I='S' V='S'>" + equals + "</s><![CDATA[ ' = > ]]></vekdata>");
    game.check(R"lua(
        local read = {}
        expect({data("crowded.xml", read), data("long.xml", read), read}, {false, false, {}})
        expect({data("full.xml", read), data("marks.xml", read), read}, {true, true, {a = 1, s = ")lua" +
               equals + R"lua("}})
        exit())lua");
}

} // namespace
} // namespace vek::test
