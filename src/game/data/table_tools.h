// What the tables share in reading and in looking up.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace ferro {

// Fails on the first record of `list` whose key an earlier one has.
template <class Record, class Key>
void RequireUnique(const Json& list, const std::vector<Record>& records, Key key) {
    std::set<std::decay_t<std::invoke_result_t<Key, const Record&>>> seen;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!seen.insert(std::invoke(key, records[i])).second) list.Items()[i].Fail("repeats an earlier record");
    }
}

template <class Record, class Key>
void ReadUnique(Fields& f, std::string_view name, std::vector<Record>& records, Key key) {
    const Json& list = f.Need(name);
    Read(list, records);
    RequireUnique(list, records, key);
}

template <class Record>
void ReadFilled(Fields& f, std::string_view name, std::vector<Record>& records) {
    const Json& list = f.Need(name);
    Read(list, records);
    if (records.empty()) list.Fail("the list must not be empty");
}

template <class Number>
void ReadPositive(Fields& f, std::string_view name, Number& number) {
    const Json& json = f.Need(name);
    Read(json, number);
    if (number <= 0) json.Fail("the number must be above 0");
}

// A table is written in place, or in an asset of its own that is named here.
template <class Table>
void ReadTable(Fields& f, std::string_view name, Table& table) {
    const Json& json = f.Need(name);
    Read(json.IsString() ? Assets::LoadJson(json.String()) : json, table);
}

// An enumerator by its name or by its number.
template <class E>
void ReadNameOrNumber(const Json& json, E& value) {
    if (!json.IsNumber()) return Read(json, value);
    if (json.Integer() < 0 || json.Integer() >= kEnumCount<E>) json.Fail("the number is out of range");
    value = E(json.Integer());
}

template <class Record>
const Record& FindOrBlank(const std::vector<Record>& records, int id, std::string_view complaint) {
    static const Record kBlank{};
    if (const Record* record = FindBy(records, &Record::id, id)) return *record;
    Log::Error("{}{}", complaint, id);
    return kBlank;
}

template <class Record, class Test>
std::vector<const Record*> Where(const std::vector<Record>& records, Test test) {
    std::vector<const Record*> found;
    for (const Record& record : records) {
        if (test(record)) found.push_back(&record);
    }
    return found;
}

// One of the records that pass the test, at random, or null.
template <class Record, class Test>
const Record* PickWhere(const std::vector<Record>& records, Test test) {
    const std::vector<const Record*> found = Where(records, test);
    return found.empty() ? nullptr : Random::Pick(found);
}

}  // namespace ferro
