/*
 * Turns JSON into C++ values and catches fields that nobody reads. Asking for a member by name
 * marks it as taken; Finish must come last and fails on the first one unmarked, so a misspelt name
 * does not pass unnoticed. Values of the wrong form fail at the JSON they came from.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

namespace ferro {
namespace {

// One number sets every axis, so 2 becomes (2, 2, 2) for a Vec3; a list must match the number of
// axes exactly.
template <class V>
V ReadVector(const Json& json) {
    if (json.IsNumber()) return V(float(json.Number()));
    if (!json.IsArray() || json.Items().size() != size_t(V::length())) {
        json.Fail(fmt::format("expected {} numbers", V::length()));
    }
    V value(0);
    for (int i = 0; i < V::length(); ++i) value[i] = float(json.Items()[size_t(i)].Number());
    return value;
}

}  // namespace

// The source is declared before the marks, so it is already filled when its members are counted.
Fields::Fields(Json json) : source(std::move(json)), taken(source.Members().size()) {}

const Json* Fields::Take(std::string_view key) {
    const auto members = source.Members();
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].key != key) continue;
        // Optional members are marked here too; one that is present but not asked for would make
        // Finish fail.
        taken[i] = true;
        return &members[i].value;
    }
    return nullptr;
}

const Json& Fields::Need(std::string_view key) {
    const Json* json = Take(key);
    if (!json) Fail(fmt::format("the field \"{}\" is missing", key));
    return *json;
}

void Fields::Finish() const {
    for (size_t i = 0; i < taken.size(); ++i) {
        const Json::Member& member = source.Members()[i];
        if (!taken[i]) member.value.Fail(fmt::format("unknown field \"{}\"", member.key));
    }
}

void Read(const Json& json, Json& value) {
    value = json;
}

void Read(const Json& json, bool& value) {
    value = json.Bool();
}

void Read(const Json& json, float& value) {
    value = float(json.Number());
}

void Read(const Json& json, double& value) {
    value = json.Number();
}

void Read(const Json& json, std::string& value) {
    value = json.String();
}

void Read(const Json& json, Vec2& value) {
    value = ReadVector<Vec2>(json);
}

void Read(const Json& json, Vec3& value) {
    value = ReadVector<Vec3>(json);
}

void Read(const Json& json, Vec4& value) {
    value = ReadVector<Vec4>(json);
}

void Read(const Json& json, Quat& value) {
    // A lone number is handled here because ReadVector would spread it over all three angles: 90
    // means kUp * 90, not (90, 90, 90).
    value = Euler(json.IsNumber() ? kUp * float(json.Number()) : ReadVector<Vec3>(json));
}

void Read(const Json& json, Color& value) {
    const std::optional<Color> color = Color::Parse(json.String());
    if (!color) json.Fail(fmt::format("\"{}\" is not a colour like \"#ffc92e\"", json.String()));
    value = *color;
}

// An enum is read by casting this position, so the names must follow the enumerators in order from
// 0: "step", third in Curve::Ease, has to give 2.
size_t ReadChoice(const Json& json, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, json.String());
    if (found == names.end()) json.Fail(fmt::format("\"{}\" is not one of: {}", json.String(), fmt::join(names, ", ")));
    return size_t(found - names.begin());
}

}  // namespace ferro
