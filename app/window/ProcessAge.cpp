#include "app/window/ProcessAge.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

std::optional<double> MillisecondsSinceLaunch() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!std::getline(in, stat)) return std::nullopt;
    // The program's name, in parentheses, may hold spaces: the fields are counted after it.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // The third field here is the process's state; its start time is the twentieth after it.
    for (int i = 0; i < 19 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return std::nullopt;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    const double sinceBoot =
        static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return sinceBoot - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
}
