/*
 * Opens the data archive, runs Lua chunks out of it, and saves or loads tables as XML. A script
 * calls stream first; each run then consumes an entry, so the calls must follow the order of the
 * archive.
 */
#include "api/data_api.h"

#include "base/data_archive.h"
#include "base/fatal.h"
#include "base/file.h"
#include "platform/files.h"
#include "script/xml_table.h"

namespace vek::api {

namespace {

bool saveTable(Args args) {
    const std::optional<std::string> document = writeXmlTable(args.state(), 1);
    return document && writeFile(resolvePath(args.text(2)), asBytes(*document));
}

bool loadTable(Args args) {
    const std::optional<Bytes> document = readFile(resolvePath(args.text(1)));
    // readXmlTable fills the table on top of the stack. This pushes a reference, so the caller's
    // own table receives the data.
    lua_pushvalue(args.state(), 2);
    return document && readXmlTable(args.state(), *document);
}

} // namespace

int stream(Args args) {
    if (args.isText(1)) DataArchive::open(resolvePath(args.text(1)));
    return 0;
}

int run(Args args) {
    if (quitRequested()) return 0;
    DataArchive::readEntrySize();
    const std::string chunk(asText(DataArchive::readEntry()));

    lua_State* state = args.state();
    if (luaL_loadbuffer(state, chunk.data(), chunk.size(), chunk.c_str()) != 0) {
        reportError(state);
        fatalMessage("application parse error (%s); please reinstall", args.text(1).data());
    } else if (!callProtected(state, 0)) {
        fatalMessage("application run error (%s); please reinstall", args.text(1).data());
    }
    return 0;
}

// A table first, with two arguments, means saving: (table, path) saves, (path, table) loads, and
// (table, table) gives false.
int data(Args args) {
    if (args.count() == 2 && args.type(1) == LUA_TTABLE) return args.results(args.isText(2) && saveTable(args));
    return args.results(args.type(2) == LUA_TTABLE && loadTable(args));
}

} // namespace vek::api
