/*
 * Keeps settings in one JSON object in memory. Open fills it from the file, the setters and
 * DeleteKey note whether anything changed, and Save writes the whole object only then. Open has to
 * come first, as it also sets the path that Save uses.
 */
#include "engine/os/prefs_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/math.h"
#include "engine/os/files.h"

namespace ferro {
namespace {

std::string file;
nlohmann::json values = nlohmann::json::object();
bool changed = false;

bool IsValid(const nlohmann::json& store) {
    return store.is_object() && std::ranges::all_of(store, [](const nlohmann::json& value) {
               return value.is_number() || value.is_string();
           });
}

void Set(std::string_view key, nlohmann::json value) {
    // Adds a null for a new key. Null equals no number or string, so a new key counts as a change.
    nlohmann::json& stored = values[std::string(key)];
    // The library finds 1 and 1.0 equal. Without the type check, SetFloat of 1 over a stored
    // integer 1 would be dropped, and GetFloat would go on giving its fallback.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    changed = true;
}

}  // namespace

bool PrefsStore::HasKey(std::string_view key) {
    return values.contains(key);
}

int PrefsStore::GetInt(std::string_view key, int fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? TruncateToInt(found->get<double>()) : fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number_float() ? found->get<float>() : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

// JSON has no spelling for an infinity or a NaN.
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, std::isfinite(value) ? value : 0.f);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void PrefsStore::DeleteKey(std::string_view key) {
    // Keeps a change noted earlier when there is no such key.
    changed |= values.erase(std::string(key)) > 0;
}

void PrefsStore::Open(std::string path) {
    file = std::move(path);
    changed = false;
    // With exceptions off, broken text gives a discarded value, which is not an object and fails
    // IsValid.
    values = nlohmann::json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (IsValid(values)) return;
    values = nlohmann::json::object();
    if (Files::Exists(file)) Files::SetAside(file);
}

void PrefsStore::Save() {
    // After a failed write the next change tries again; retrying every frame would only flood the log.
    if (!std::exchange(changed, false)) return;
    // Strings that are not valid UTF-8 get replacement characters, where the default would throw.
    Files::Write(file, values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace ferro
