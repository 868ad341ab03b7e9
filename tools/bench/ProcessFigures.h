#pragma once

#include <string_view>
#include <vector>

/// What the bench and its floor measure of their own process, the same way in both.
namespace Figures {

/// A display to open a real window on. Without one both draw into memory.
bool HasDisplay();
/// By the kernel's record, so that loading the libraries counts too.
double MillisecondsSinceProcessStart();
/// User and system time of every thread, the graphics driver's included.
double ProcessCpuMilliseconds();
double PeakResidentMegabytes();
double ResidentMegabytes();
double Percentile(std::vector<double> samples, size_t percent);
/// One "name value" line, flushed at once.
void Print(std::string_view name, double value);

}  // namespace Figures
