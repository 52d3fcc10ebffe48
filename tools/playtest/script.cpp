/*
 * Runs a script line by line: the first word picks a step, which takes the remaining words from
 * the front. Steps, conditions and reports sit in one shared registry that the Register functions
 * fill, and a word must be registered before a line uses it. Errors travel as StepFailure up to
 * RunScript, which prints the line and the reports and stops.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/base/strings.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"

namespace ferro {
namespace {

struct Language {
    StringMap<Step> steps;
    StringMap<Condition> conditions;
    std::vector<std::function<void()>> reports;
};

Language& Known() {
    // Built on first use, so static initialisers in other files can register words whatever order
    // they run in.
    static Language language;
    return language;
}

template <class T>
const T& Lookup(const StringMap<T>& known, const std::string& word, std::string_view kind) {
    const auto found = known.find(word);
    if (found == known.end()) throw StepFailure(fmt::format("there is no {} \"{}\"", kind, word));
    return found->second;
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A quoted part becomes one word without its quotes: tap "big button" gives two words.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
}

bool Words::Skip(std::string_view word) {
    if (Empty() || words.front() != word) return false;
    words.pop_front();
    return true;
}

std::string Words::Next() {
    if (Empty()) throw StepFailure("a word is missing");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

double Words::Number() {
    const std::string word = Next();
    const char* end = word.data() + word.size();
    double number = NAN;
    // from_chars takes no leading plus, so it is stepped over. Leftover characters as in "3px"
    // fail the end test; an empty or out-of-range word leaves NAN in place and fails the finite
    // test, as "inf" does.
    if (std::from_chars(word.data() + word.starts_with('+'), end, number).ptr != end || !std::isfinite(number)) {
        throw StepFailure(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

bool RegisterSteps(std::initializer_list<std::pair<std::string_view, Step>> steps) {
    // A name that is already taken keeps its first step. The result is there so that a constant at
    // namespace scope can make the call.
    for (const auto& [name, step] : steps) Known().steps.emplace(name, step);
    return true;
}

bool RegisterConditions(std::initializer_list<std::pair<std::string_view, Condition>> conditions) {
    for (const auto& [name, condition] : conditions) Known().conditions.emplace(name, condition);
    return true;
}

bool RegisterReport(std::function<void()> print) {
    Known().reports.push_back(std::move(print));
    return true;
}

std::function<bool()> ReadCondition(Words& words) {
    return Lookup(Known().conditions, words.Next(), "condition")(words);
}

bool RunScript(Device& device, std::istream& script) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            Words words(line);
            Lookup(Known().steps, words.Next(), "step")(device, words);
            // Checked after the step has run, so its effects have already happened when a surplus
            // word fails the line.
            if (!words.Empty()) throw StepFailure(fmt::format("\"{}\" is one word too many", words.Next()));
        } catch (const StepFailure& failure) {
            fmt::print("line {}: {}: {}\n", number, line, failure.what());
            fmt::print("after {:.2f} s, in the scene \"{}\", on screen:\n", Clock::Now(), Scenes::Current());
            for (const auto& print : Known().reports) print();
            return false;
        } catch (const GameQuit&) {
            // Quitting ends the script early but counts as success; the remaining lines are not
            // run.
            fmt::print("line {}: the game has quit\n", number);
            break;
        }
        std::fflush(stdout);
    }
    return true;
}

}  // namespace ferro
