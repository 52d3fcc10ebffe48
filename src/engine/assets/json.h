#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ferro {

// A missing or malformed asset. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An immutable JSON value that remembers where it was written, so that any reader can blame the right place.
// Copies share their data. Asking for the wrong type throws an AssetError.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;

    // A null value from nowhere.
    Json();
    // Comments are allowed; repeated keys are not.
    static Json Parse(std::string_view text, std::string_view fileName);

    Kind Type() const;
    bool IsNull() const { return Type() == Kind::Null; }
    bool IsBool() const { return Type() == Kind::Bool; }
    bool IsNumber() const { return Type() == Kind::Number; }
    bool IsString() const { return Type() == Kind::String; }
    bool IsArray() const { return Type() == Kind::Array; }
    bool IsObject() const { return Type() == Kind::Object; }

    bool Bool() const;
    int64_t Integer() const;
    double Number() const;
    const std::string& String() const;
    std::span<const Json> Items() const;
    std::span<const Member> Members() const;
    // The value of an object's member, or null when there is none.
    const Json* Find(std::string_view key) const;

    // New values that are blamed on the same place as this one.
    Json WithString(std::string text) const;
    Json WithItems(std::vector<Json> items) const;
    Json WithMembers(std::vector<Member> members) const;

    // Equal for values that are written alike.
    uint64_t Hash() const;
    // As in "Data/GameData.json: skins[2].name".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data;
    class Builder;
    explicit Json(Data content);
    void Expect(Kind kind) const;

    std::shared_ptr<const Data> data;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace ferro
