/*
 * Turns the profile, the balance and the equipment into compact JSON text and back. The Members
 * overloads describe the records that are stored as objects: Writer walks them to build a JSON
 * tree, and Reader walks the same ones to fill the fields. Bit, Count and Amount wrap a field
 * there to give it a stored form or range of its own. Text comes in through Parse and goes out
 * through Dump, and Reader throws on wrong types and on numbers that do not fit.
 */
#include "game/profile/profile_json.h"

#include <nlohmann/json.hpp>

namespace ferro {
namespace {

using Stored = nlohmann::ordered_json;

// Matches a record whether it is const or not, so one Members overload serves both Writer, which
// passes const records, and Reader, which fills them.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// A flag that is stored as 1 or 0.
template <class Bool>
struct Bit {
    // A reference, so Reader can take the wrapper by value and still change the record. Made from
    // a const record it is a Bit<const bool>, the form that Writer's overload takes.
    Bool& flag;
};

// A number that is read as no less than 0, and as low enough to count on from.
template <class Number>
struct Count {
    Number& number;
    // Well under the int limit of 2,147,483,647: a counter read at this cap still has over 1.1
    // billion steps before it overflows.
    static constexpr int kMost = 1'000'000'000;
};

// An amount of money or keys, read as no less than 0: no stored text can put the player in debt.
template <class Number>
struct Amount {
    Number& number;
};

// Each record's members, under their stored names and in their stored order. Reading and writing both follow these.

void Members(Is<PlayerEquipment> auto& record, auto member) {
    // These names are the stored format. A renamed one would find nothing in older texts, and as
    // absent members are skipped, the field would keep its present value without an error.
    member("w", record.w);
    member("a", record.a);
    member("r1", record.r1);
    member("r2", record.r2);
    member("n", Count{record.n});
    member("d", record.d);
}

void Members(Is<PlayerStats> auto& record, auto member) {
    member("p", record.purchasedProducts);
    member("g", record.GamesPlayed);
    member("a", record.Chest1Opened);
    member("b", record.Chest2Opened);
}

void Members(Is<PlayerTimers> auto& record, auto member) {
    member("t1", record.freeGeneralCasePickup);
    member("h1", record.numberOfGeneralCasePickups);
    member("t2", record.freeHardPickup);
    member("h2", Count{record.numberOfHardPickups});
    member("t3", record.freeSoftPickup);
    member("h3", Count{record.numberOfSoftPickups});
    member("l", record.lastDailyRewardDay);
    member("d", Count{record.dailyRewardsTaken});
}

void Members(Is<QuestsProgress> auto& record, auto member) {
    member("c", record.takenCases);
    member("a", record.pack);
    member("t", record.startTime);
}

void Members(Is<SpellBook> auto& record, auto member) {
    member("b", record.spells);
    member("k", record.kills);
    member("r", record.takenRewards);
}

void Members(Is<SkinsUpgrades> auto& record, auto member) {
    member("p", Count{record.portalOpens});
    member("i", record.ids);
    member("l", record.levels);
    member("c", record.cards);
}

void Members(Is<PlayerBalance> auto& record, auto member) {
    member("v", record.version);
    member("sm", Amount{record.SoftMoney});
    member("hm", Amount{record.HardMoney});
    member("na", Bit{record.NoAds});
    member("c", Bit{record.NoAds2});
    member("lv", Count{record.Level});
    member("e", Count{record.Exp});
    member("pc", Amount{record.PortalCrystals});
    member("ra", Amount{record.RewardAds});
    member("ss", record.ownedSkins);
    member("t", record.timers);
    member("s", record.stats);
    member("q", record.quests);
    member("sb", record.spellBook);
    member("su", record.skinsUpgrades);
    member("i", record.Instagram);
    member("h", record.MinerStart);
    member("p", record.MinerLastClaim);
    member("o", record.MinerTotalCollected);
    member("y", Count{record.TrophyRoadLastFreeRewardTaken});
    member("x", Count{record.TrophyRoadLastVipRewardTaken});
    member("z", Bit{record.VipActive});
    member("d", Bit{record.DeveloperMessageRecieved});
    member("vv", record.vv);
    member("m", record.m);
    member("k1", Amount{record.Key1});
    member("k2", Amount{record.Key2});
    member("l", Count{record.currentLeague});
    member("a", record.completeAranas);
    member("cs", record.chosenSkin);
}

void Members(Is<PlayerData> auto& record, auto member) {
    member("PlayerName", record.PlayerName);
    member("EquipmentSave", record.EquipmentSave);
    member("BalanceSave", record.BalanceSave);
}

struct Writer {
    template <class T>
    static Stored Write(const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else {
            Stored object = Stored::object();
            Members(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
            return object;
        }
    }
    template <class T>
    static Stored Write(const Lazy<T>& value) {
        // Null keeps a record that was never changed apart from one that exists but is empty.
        return value.Exists() ? Write(value.View()) : Stored();
    }
    template <class T>
    static Stored Write(const std::vector<T>& list) {
        Stored items = Stored::array();
        for (const T& item : list) items.push_back(Write(item));
        return items;
    }
    static Stored Write(Bit<const bool> bit) { return int(bit.flag); }
    static Stored Write(Count<const int> count) { return count.number; }
    static Stored Write(Amount<const int64_t> amount) { return amount.number; }
    // A row without names, so position is what counts: an item with i 3, c 7 and p 20 gives [3, 7,
    // type, 20]. Reader relies on the same order.
    static Stored Write(const PlayerEquipmentItem& item) { return {item.i, item.c, int(item.t), item.p}; }
    static Stored Write(const QuestsProgress::Row& row) {
        // The three fixed entries come first so that the list can have any length after them:
        // distinct ids 5 and 9 make [id, value, taken, 5, 9].
        Stored entries = {row.id, row.value, row.taken};
        for (const int64_t id : row.distinctIds) entries.push_back(id);
        return entries;
    }
};

struct Reader {
    static void Expect(bool holds, const char* problem) {
        if (!holds) throw std::runtime_error(problem);
    }

    template <class T>
    static void Read(const Stored& json, T& value) {
        if constexpr (std::is_integral_v<T>) {
            Expect(json.is_number_integer(), "expected a whole number");
            // Checked at 64 bits before narrowing, since get<T> converts without a check:
            // 3,000,000,000 read into an int would otherwise become another number.
            const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>());
            Expect(fits, "a number is out of range");
            value = json.get<T>();
        } else {
            Expect(json.is_object(), "expected a record");
            Members(value, [&](const char* name, auto&& member) {
                if (const auto found = json.find(name); found != json.end()) Read(*found, member);
            });
        }
    }
    template <class T>
    static void Read(const Stored& json, Lazy<T>& value) {
        // Emptied first, or absent members would keep their old values and lists would grow. Null
        // then leaves it nonexistent, while an empty object makes it exist through Edit.
        value = {};
        if (!json.is_null()) Read(json, value.Edit());
    }
    template <class T>
    static void Read(const Stored& json, std::vector<T>& list) {
        Expect(json.is_array(), "expected a list");
        for (const Stored& item : json) Read(item, list.emplace_back());
    }
    static void Read(const Stored& json, std::string& text) { text = json.is_null() ? "" : json.get<std::string>(); }
    static void Read(const Stored& json, Bit<bool> bit) { bit.flag = As<int>(json) == 1; }
    // -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000, but 3,000,000,000 throws in As because
    // it does not fit an int.
    static void Read(const Stored& json, Count<int> count) { count.number = std::clamp(As<int>(json), 0, count.kMost); }
    static void Read(const Stored& json, Amount<int64_t> amount) { amount.number = std::max<int64_t>(As<int64_t>(json), 0); }
    static void Read(const Stored& json, PlayerEquipmentItem& item) {
        const auto row = As<std::vector<int>>(json);
        Expect(row.size() >= 4, "an item has fewer than four entries");
        item = {.t = PlayerEquipmentItemType(row[2]), .c = row[1], .i = row[0], .p = std::max(row[3], 0)};
    }
    static void Read(const Stored& json, QuestsProgress::Row& row) {
        const auto entries = As<std::vector<int64_t>>(json);
        Expect(entries.size() >= 3, "a quest has fewer than three entries");
        // Entries from the fourth on are the distinct ids; with exactly three the range is empty.
        row = {entries[0], entries[1], entries[2], {entries.begin() + 3, entries.end()}};
    }

    template <class T>
    static T As(const Stored& json) {
        T value{};
        Read(json, value);
        return value;
    }
};

Stored Parse(std::string_view text) {
    // Copying a value recurses, so nesting far beyond any profile's could exhaust the stack.
    constexpr int kDeepest = 64;
    return Stored::parse(text, [](int depth, Stored::parse_event_t, Stored&) {
        // Runs during parsing, so the throw comes before a deeper tree is built. Returning true
        // keeps the element.
        Reader::Expect(depth < kDeepest, "the text is nested too deeply");
        return true;
    });
}

// Bytes that are not valid UTF-8 become the replacement character. The default handler would
// throw, and one bad name would keep the whole profile from being written.
std::string Dump(const Stored& json) { return json.dump(-1, ' ', false, Stored::error_handler_t::replace); }

}  // namespace

std::string ProfileJson::Write(const PlayerData& profile) {
    Stored json = Writer::Write(profile);
    json["Initialized"] = profile.Initialized;
    json["Version"] = profile.Version();
    json["LocalSavingFinished"] = true;
    if (!profile.grantedPurchases.empty()) json["Granted"] = Writer::Write(profile.grantedPurchases);
    return Dump(json);
}

std::string ProfileJson::Write(const PlayerBalance& balance) { return Dump(Writer::Write(balance)); }

std::string ProfileJson::Write(const PlayerEquipment& equipment) { return Dump(Writer::Write(equipment)); }

void ProfileJson::Read(std::string_view text, PlayerData& profile) {
    const Stored json = Parse(text);
    Reader::Read(json, profile);
    // Comes after the records, so this Version has the last word on the balance's version. The
    // contains checks are needed because indexing a const object with an absent name is undefined.
    if (json.contains("Version")) Reader::Read(json["Version"], profile.Balance().version);
    if (json.contains("Granted")) Reader::Read(json["Granted"], profile.grantedPurchases);
}

void ProfileJson::Read(std::string_view text, Lazy<PlayerBalance>& balance) { Reader::Read(Parse(text), balance); }

void ProfileJson::Read(std::string_view text, Lazy<PlayerEquipment>& equipment) { Reader::Read(Parse(text), equipment); }

}  // namespace ferro
