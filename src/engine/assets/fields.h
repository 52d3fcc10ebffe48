// Reads JSON into C++ values. A record takes part by having `void Load(Fields& f)`; any other type by an overload
// of `Read(const Json&, T&)`.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/assets/json.h"
#include "engine/base/color.h"
#include "engine/base/names.h"

namespace ferro {

// The members of one JSON object, handed out by name. A member that nobody asks for is an error.
class Fields {
public:
    explicit Fields(Json source);

    // Leaves `value` as it is when the member is absent.
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (const Json* json = Take(key)) Read(*json, value);
    }
    template <class T>
    void Require(std::string_view key, T& value) {
        Read(Need(key), value);
    }
    template <class T>
    T Get(std::string_view key, T fallback) {
        (*this)(key, fallback);
        return fallback;
    }

    // The member itself, for readers with a form of their own. `Take` gives null when it is absent.
    const Json* Take(std::string_view key);
    const Json& Need(std::string_view key);

    const Json& Source() const { return source; }
    [[noreturn]] void Fail(std::string_view problem) const { source.Fail(problem); }
    // Fails on the first member that was not asked for.
    void Finish() const;

private:
    Json source;
    std::vector<bool> taken;
};

void Read(const Json& json, Json& value);
void Read(const Json& json, bool& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
// A vector is a list of numbers, or one number for every axis.
void Read(const Json& json, Vec2& value);
void Read(const Json& json, Vec3& value);
void Read(const Json& json, Vec4& value);
// A rotation is three angles, or one for the yaw.
void Read(const Json& json, Quat& value);
void Read(const Json& json, Color& value);

template <std::integral T>
void Read(const Json& json, T& value) {
    if (!std::in_range<T>(json.Integer())) json.Fail("the number is out of range");
    value = T(json.Integer());
}

// The position of the text among `names`.
size_t ReadChoice(const Json& json, std::span<const std::string_view> names);

template <class E>
requires std::is_enum_v<E>
void Read(const Json& json, E& value) {
    value = E(ReadChoice(json, kEnumNames<E>));
}

template <class T>
requires requires(T& record, Fields& fields) {
    record.Load(fields);
}
void Read(const Json& json, T& record) {
    Fields fields(json);
    record.Load(fields);
    fields.Finish();
}

template <class T>
void Read(const Json& json, std::optional<T>& value) {
    json.IsNull() ? value.reset() : Read(json, value.emplace());
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
    list.clear();
    list.reserve(json.Items().size());
    for (const Json& item : json.Items()) Read(item, list.emplace_back());
}

template <class T, size_t N>
void Read(const Json& json, std::array<T, N>& list) {
    if (json.Items().size() != N) json.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) Read(json.Items()[i], list[i]);
}

// The keys are texts or enumerators.
template <class Key, class T, class Compare>
void Read(const Json& json, std::map<Key, T, Compare>& map) {
    map.clear();
    for (const auto& [name, value] : json.Members()) {
        Key key{};
        Read(value.WithString(name), key);
        Read(value, map[key]);
    }
}

template <class T>
T ReadAs(const Json& json) {
    T value{};
    Read(json, value);
    return value;
}

}  // namespace ferro
