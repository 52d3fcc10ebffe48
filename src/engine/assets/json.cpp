/*
 * Turns JSON text into immutable values that know their file and path. The parser's events reach a
 * Builder, which keeps a stack of unfinished lists and objects. Each value is finished before it
 * goes into its container, so a container can take its hash from the hashes of its direct
 * children. The accessors check the kind first and blame a mismatch on the path of the value. The
 * With functions build new values instead of changing old ones, which is what lets copies share
 * data.
 */
#include "engine/assets/json.h"

#include <fmt/core.h>

#include <bit>
#include <nlohmann/json.hpp>

namespace ferro {
namespace {

// One step of the path to a value. Values share the steps above them.
struct Place {
    std::shared_ptr<const Place> parent;
    std::string step;

    // Joined from the root down: "a.json:", " skins", "[2]" and ".name" give "a.json:
    // skins[2].name". The steps stay apart until a message needs the path.
    std::string Path() const { return parent ? parent->Path() + step : step; }
};

// The rotation makes order count, so that [1, 2] and [2, 1] are told apart.
uint64_t Mix(uint64_t hash, uint64_t value) {
    return (std::rotl(hash, 23) ^ value) * 0x9e3779b97f4a7c15;
}

}  // namespace

struct Json::Data {
    Kind kind = Kind::Null;
    std::shared_ptr<const Place> place{};
    // Set only for numbers written as integers that fit int64_t; 3.0 leaves it false.
    bool whole = false;
    // Also holds a Bool, as 0 or 1.
    int64_t integer = 0;
    // Filled for whole numbers too, so that Number() serves both.
    double number = 0;
    std::string text{};
    std::vector<Json> items{};
    std::vector<Member> members{};
    uint64_t hash = 0;
};

// Receives the parser's events and assembles the values.
class Json::Builder {
public:
    explicit Builder(std::string_view fileName)
        : file(std::make_shared<Place>(nullptr, fmt::format("{}:", fileName))) {}

    bool null() { return Add({.place = NextPlace()}); }
    bool boolean(bool value) { return Add({.kind = Kind::Bool, .place = NextPlace(), .integer = value}); }
    bool number_integer(int64_t value) {
        return Add(
            {.kind = Kind::Number, .place = NextPlace(), .whole = true, .integer = value, .number = double(value)});
    }
    bool number_unsigned(uint64_t value) {
        // Beyond INT64_MAX only the double is kept: Number() can read 9223372036854775808, but
        // Integer() refuses it.
        return value <= INT64_MAX ? number_integer(int64_t(value)) : number_float(double(value), "");
    }
    bool number_float(double value, const std::string&) {
        return Add({.kind = Kind::Number, .place = NextPlace(), .number = value});
    }
    bool string(std::string& text) { return Add({.kind = Kind::String, .place = NextPlace(), .text = text}); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(size_t) { return Open(Kind::Array); }
    bool start_object(size_t) { return Open(Kind::Object); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }
    bool key(std::string& name) {
        Data& object = open.back();
        if (std::ranges::count(object.members, name, &Member::key)) {
            Json(object).Fail(fmt::format("\"{}\" is written twice", name));
        }
        // The null is a placeholder. NextPlace reads the key from this member, and Add then fills
        // in the value.
        object.members.push_back({name, Json()});
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with a tag in brackets, which is cut off here. Throwing
        // ends the parse, so Parse need not look at what sax_parse returns.
        throw AssetError(fmt::format("{} {}", file->step, message.substr(message.find("] ") + 2)));
    }

    Json result;

private:
    static constexpr size_t kMaxDepth = 128;

    // Must run before the value is added, because the present size of the list is the index of the
    // new item.
    std::shared_ptr<const Place> NextPlace() const {
        if (open.empty()) return file;
        const Data& parent = open.back();
        return std::make_shared<Place>(parent.place, parent.kind == Kind::Array
                                                         ? fmt::format("[{}]", parent.items.size())
                                                         : (open.size() == 1 ? " " : ".") + parent.members.back().key);
    }
    bool Open(Kind kind) {
        if (open.size() == kMaxDepth) throw AssetError(file->step + " values are nested too deeply");
        open.push_back({.kind = kind, .place = NextPlace()});
        return true;
    }
    bool Close() {
        // Taken off the stack first, so that Add puts it into its parent and not into itself.
        Data finished = std::move(open.back());
        open.pop_back();
        return Add(std::move(finished));
    }
    bool Add(Data content) {
        Json value(std::move(content));
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().kind == Kind::Array) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().value = std::move(value);
        }
        return true;
    }

    std::shared_ptr<const Place> file;
    // Containers still being filled, outermost first. They stay Data because a finished Json can
    // no longer change.
    std::vector<Data> open;
};

Json::Json() {
    static const auto nothing = std::make_shared<const Data>();
    data = nothing;
}

// The place is left out of the hash, so the same value written in two files matches. Children
// bring their own hashes and are not walked again. std::hash is only stable within one run, so a
// hash must not be saved.
Json::Json(Data content) {
    const std::hash<std::string> hashText;
    uint64_t hash =
        Mix(Mix(uint64_t(content.kind), uint64_t(content.integer)), std::bit_cast<uint64_t>(content.number));
    hash = Mix(hash, hashText(content.text));
    for (const Json& item : content.items) hash = Mix(hash, item.Hash());
    for (const Member& member : content.members) hash = Mix(Mix(hash, hashText(member.key)), member.value.Hash());
    content.hash = hash ^ hash >> 29;
    data = std::make_shared<const Data>(std::move(content));
}

Json Json::Parse(std::string_view text, std::string_view fileName) {
    Builder builder(fileName);
    // The two flags refuse text after the value and skip comments.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.result;
}

Json::Kind Json::Type() const {
    return data->kind;
}

void Json::Expect(Kind kind) const {
    // In the order of Kind, whose values index this list.
    constexpr const char* kNames[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    if (Type() != kind) Fail(fmt::format("expected {}, found {}", kNames[int(kind)], kNames[int(Type())]));
}

bool Json::Bool() const {
    Expect(Kind::Bool);
    return data->integer != 0;
}

int64_t Json::Integer() const {
    Expect(Kind::Number);
    if (!data->whole) Fail("expected a whole number");
    return data->integer;
}

double Json::Number() const {
    Expect(Kind::Number);
    return data->number;
}

const std::string& Json::String() const {
    Expect(Kind::String);
    return data->text;
}

// The span points into the shared data and must not outlive the last Json that holds it. The same
// goes for Members() and the pointer from Find().
std::span<const Json> Json::Items() const {
    Expect(Kind::Array);
    return data->items;
}

std::span<const Json::Member> Json::Members() const {
    Expect(Kind::Object);
    return data->members;
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : Members()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json Json::WithString(std::string text) const {
    return Json({.kind = Kind::String, .place = data->place, .text = std::move(text)});
}

// Only the list itself takes this place; its items keep the places they were written at.
Json Json::WithItems(std::vector<Json> items) const {
    return Json({.kind = Kind::Array, .place = data->place, .items = std::move(items)});
}

Json Json::WithMembers(std::vector<Member> members) const {
    return Json({.kind = Kind::Object, .place = data->place, .members = std::move(members)});
}

uint64_t Json::Hash() const {
    return data->hash;
}

std::string Json::Where() const {
    std::string path = data->place ? data->place->Path() : "(no file)";
    // The outermost value has the path "a.json:", which loses its colon here.
    if (path.ends_with(':')) path.pop_back();
    return path;
}

void Json::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace ferro
