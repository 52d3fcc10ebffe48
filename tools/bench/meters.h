#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace ferro {

// The calls of operator new on this thread so far.
size_t AllocationCount();
double ResidentMegabytes();

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Timer::now() - start).count(); }

private:
    using Timer = std::chrono::steady_clock;
    Timer::time_point start = Timer::now();
};

// Many readings of one figure.
class Samples {
public:
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }
    double Percentile(double percent) const { return values[size_t(percent / 100 * double(values.size() - 1))]; }
    double Median() const { return Percentile(50); }
    double Max() const { return values.back(); }
    double Mean() const;
    double Sum() const;
    // What it would take to bring every reading up to `floor`, and what the readings add above `ceiling`.
    double Shortfall(double floor) const;
    double Overrun(double ceiling) const;

private:
    std::vector<double> values;
};

}  // namespace ferro
