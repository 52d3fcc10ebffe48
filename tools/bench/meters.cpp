/*
 * Counts allocations by replacing the global operator new, reads the process's memory from the
 * kernel and does the sums of Samples. The counter is kept per thread and never reset, so a caller
 * takes the difference of two readings.
 */
#include "bench/meters.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <numeric>

namespace {

thread_local size_t allocations = 0;

}  // namespace

// The standard new[] calls this one, so arrays are counted too.
void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace ferro {

size_t AllocationCount() {
    return allocations;
}

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    // The figures are in pages: 2560 resident pages of 4096 bytes make 10 MB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(getpagesize()) / (1 << 20);
}

double Samples::Sum() const {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

double Samples::Mean() const {
    return Sum() / double(values.size());
}

double Samples::Overrun(double ceiling) const {
    double sum = 0;
    for (const double value : values) sum += std::max(value - ceiling, 0.0);
    return sum;
}

double Samples::Shortfall(double floor) const {
    double sum = 0;
    for (const double value : values) sum += std::max(floor - value, 0.0);
    return sum;
}

}  // namespace ferro
