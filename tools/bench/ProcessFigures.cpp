#include "bench/ProcessFigures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Figures {
namespace {

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// The field of a line of /proc that is made of words.
std::string Word(const std::string& line, size_t index) {
    std::istringstream words(line);
    std::string word;
    for (size_t at = 0; at <= index && words >> word; ++at) {
    }
    return word;
}

}  // namespace

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

double MillisecondsSinceProcessStart() {
    constexpr size_t StartTimeField = 21;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    // The command's name may hold spaces, so the fields are counted after it.
    const std::string fields = status.substr(status.rfind(')') + 2);
    const double started = std::stod(Word(fields, StartTimeField - 2)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) - started) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

// The kernel's high-water mark of this program's memory. getrusage's would start from that of the process that
// started it, since a spawned process has its parent's memory until it runs its own program.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(Word(line, 1)) / 1024;
    }
    return 0;
}

double ResidentMegabytes() {
    std::string sizes;
    std::getline(std::ifstream("/proc/self/statm"), sizes);
    return std::stod(Word(sizes, 1)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Percentile(std::vector<double> samples, size_t percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

void Print(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

}  // namespace Figures
