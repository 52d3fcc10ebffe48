// The script language. Each file of steps registers its own words.
#pragma once

#include <deque>
#include <istream>

#include "playtest/device.h"

namespace ferro {

// The words of a line after the step's name, taken from the front. Double quotes hold a word with spaces.
class Words {
public:
    explicit Words(std::string_view line);

    bool Empty() const { return words.empty(); }
    // Takes the next word if it is this one.
    bool Skip(std::string_view word);
    // These fail the step when the word is missing or is not a number.
    std::string Next();
    double Number();
    double NumberOr(double fallback) { return Empty() ? fallback : Number(); }

private:
    std::deque<std::string> words;
};

using Step = std::function<void(Device&, Words&)>;
// Takes its words and returns the test.
using Condition = std::function<std::function<bool()>(Words&)>;

bool RegisterSteps(std::initializer_list<std::pair<std::string_view, Step>> steps);
bool RegisterConditions(std::initializer_list<std::pair<std::string_view, Condition>> conditions);
// Adds to what a failed step prints about the screen.
bool RegisterReport(std::function<void()> print);

std::function<bool()> ReadCondition(Words& words);

// False when a step failed.
bool RunScript(Device& device, std::istream& script);

}  // namespace ferro
