#include "script/xml_table.h"

#include "base/scoped.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <tinyxml2.h>

namespace vek {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLUtil;

namespace {

constexpr const char* RootName = "vekdata";
constexpr const char *KeyType = "I", *ValueType = "V";
constexpr const char* Blanks = " \t\n\v\f";
constexpr int MaxDepth = 100;
/// A table may hold another many times over, so that a small one stands for a vast tree; and while the file is made,
/// each element takes about a kilobyte.
constexpr size_t MaxElements = size_t(1) << 19;
/// A node of four bytes takes a hundred in the parser: twice as many as a saved file holds, of nodes and attributes.
constexpr size_t MaxParts = 2 * MaxElements;
/// The parser compares each attribute with all before it in its element.
constexpr size_t MaxAttributes = 64;
/// What the parser takes without looking for attributes, and where it ends.
constexpr std::pair<std::string_view, std::string_view> Unparsed[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};

bool isXmlName(std::string_view name) {
    return !name.empty() && XMLUtil::IsNameStartChar(name[0]) && std::ranges::all_of(name, XMLUtil::IsNameChar);
}

/// `elementsLeft` counts down what the whole document may still hold.
bool writeEntries(lua_State* state, XMLElement& parent, int depth, size_t& elementsLeft);

/// The value is on top of the stack. A string that reads as a number is written as one.
void writeValue(lua_State* state, XMLElement& element) {
    if (lua_isnumber(state, -1)) {
        element.SetAttribute(ValueType, "N");
        element.SetText(format("%f", double(lua_tonumber(state, -1))).c_str());
    } else if (lua_isboolean(state, -1)) {
        element.SetAttribute(ValueType, "B");
        element.SetText(lua_toboolean(state, -1) ? "true" : "false");
    } else {
        element.SetAttribute(ValueType, "S");
        const std::string_view text = lua_tostring(state, -1);
        if (text.empty()) return;
        // The parser drops plain text that is all blanks.
        element.InsertNewText(text.data())->SetCData(text.find_first_not_of(Blanks) == text.npos);
    }
}

/// The key and the value are on top of the stack. Entries of other types are left out.
bool writeEntry(lua_State* state, XMLElement& parent, int depth, size_t& elementsLeft) {
    const bool isTable = lua_istable(state, -1);
    if (!lua_isstring(state, -2) || !(isTable || lua_isstring(state, -1) || lua_isboolean(state, -1))) return true;

    const bool numberKey = isTable ? lua_isnumber(state, -2) : lua_type(state, -2) == LUA_TNUMBER;
    const std::string name = numberKey ? format("n%f", double(lua_tonumber(state, -2)))
                                       : std::string(lua_tostring(state, -2), lua_objlen(state, -2));
    if (!isXmlName(name) || elementsLeft-- == 0) return false;

    XMLElement& element = *parent.InsertNewChildElement(name.c_str());
    element.SetAttribute(KeyType, numberKey ? "N" : "S");
    if (!isTable) {
        writeValue(state, element);
        return true;
    }
    element.SetAttribute(ValueType, "T");
    return writeEntries(state, element, depth + 1, elementsLeft);
}

bool writeEntries(lua_State* state, XMLElement& parent, int depth, size_t& elementsLeft) {
    if (depth > MaxDepth || !lua_checkstack(state, 2)) return false;
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1))
        if (!writeEntry(state, parent, depth, elementsLeft)) return false;
    return true;
}

/// A parser turns a bare carriage return into a line feed.
std::string escapeCarriageReturns(std::string_view text) {
    std::string escaped;
    for (const char c : text) escaped += c == '\r' ? std::string_view("&#13;") : std::string_view(&c, 1);
    return escaped;
}

char typeOf(const XMLElement& element, const char* attribute) {
    const char* type = element.Attribute(attribute);
    return type ? type[0] : '\0';
}

bool readsAsTrue(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return equalsIgnoreCase(text.substr(0, text.find_last_not_of(Blanks) + 1), "true");
}

bool pushKey(lua_State* state, const XMLElement& element, bool isTable) {
    const char type = typeOf(element, KeyType);
    if (type == 'N') {
        const double key = std::atof(element.Name() + 1);
        pushValue(state, key);
        return !std::isnan(key);
    }
    pushValue(state, element.Name());
    return isTable ? element.Attribute(KeyType) != nullptr : type == 'S';
}

bool pushPlainValue(lua_State* state, const XMLElement& element) {
    const char* text = element.GetText();
    if (!text) return false;
    switch (typeOf(element, ValueType)) {
    case 'B': pushValue(state, readsAsTrue(text)); return true;
    case 'N': pushValue(state, std::atof(text)); return true;
    case 'S': pushValue(state, text); return true;
    default: return false;
    }
}

/// The parser has bounded the depth.
void readEntries(lua_State* state, const XMLElement& parent) {
    luaL_checkstack(state, 2, "XML table");
    const int table = lua_gettop(state);
    for (const XMLElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        lua_settop(state, table);
        const bool isTable = !child->GetText() && child->FirstChildElement();
        if (!pushKey(state, *child, isTable)) continue;
        if (isTable) {
            lua_newtable(state);
            readEntries(state, *child);
        } else if (!pushPlainValue(state, *child)) {
            continue;
        }
        lua_rawset(state, table);
    }
    lua_settop(state, table);
}

/// The attributes of the tag that begins at `at`, which moves past it.
size_t countAttributes(std::string_view text, size_t& at) {
    for (const auto& [begin, end] : Unparsed)
        if (text.substr(at).starts_with(begin)) return at = text.find(end, at + begin.size()), 0;
    size_t attributes = 0;
    for (char quote = 0; ++at < text.size() && (quote || text[at] != '>');) {
        if (quote) quote = text[at] == quote ? 0 : quote;
        else if (text[at] == '"' || text[at] == '\'') quote = text[at];
        else attributes += text[at] == '=';
    }
    return attributes;
}

/// Whether the parser could read the text in bounded time and memory.
bool fitsTheParser(std::string_view text) {
    size_t parts = 0;
    for (size_t at = text.find('<'); at != text.npos && parts <= MaxParts; at = text.find('<', at)) {
        const size_t attributes = countAttributes(text, at);
        if (attributes > MaxAttributes) return false;
        parts += 1 + attributes;
    }
    return parts <= MaxParts;
}

} // namespace

std::optional<std::string> writeXmlTable(lua_State* state, int index) {
    const ScopeExit restore([state, top = lua_gettop(state)] { lua_settop(state, top); });
    XMLDocument document;
    document.InsertEndChild(document.NewComment(" Vek XML database "));
    XMLElement& root = *document.NewElement(RootName);
    document.InsertEndChild(&root);
    lua_pushvalue(state, index);
    size_t elementsLeft = MaxElements;
    if (!writeEntries(state, root, 0, elementsLeft)) return std::nullopt;

    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    std::string text = escapeCarriageReturns(printer.CStr());
    if (XMLDocument().Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    return text;
}

bool readXmlTable(lua_State* state, ByteView contents) {
    if (!fitsTheParser(asText(contents))) return false;
    XMLDocument document;
    if (document.Parse(asText(contents).data(), contents.size()) != tinyxml2::XML_SUCCESS) return false;
    if (const XMLElement* root = document.FirstChildElement(RootName)) readEntries(state, *root);
    return true;
}

} // namespace vek
