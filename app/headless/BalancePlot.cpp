/*
 * Draws balance runs as one SVG text, with the panels stacked from top to bottom and one line per
 * run. Each panel first finds the largest time and money among its runs, then scales its points to
 * the frame. Scales are therefore per panel, and line heights cannot be compared between panels
 * without reading their labels.
 */
#include "app/headless/BalancePlot.h"

#include <algorithm>
#include <cstdio>

namespace {

// Sizes are in SVG units. The margin also leaves room for the title above a frame and the captions
// below it.
constexpr double kPanelWidth = 520, kPanelHeight = 300, kMargin = 50;
constexpr const char* kColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                    "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};

std::string Format(const char* format, double a, double b) {
    char text[64];
    // A format with a single placeholder ignores the second value, so callers pass 0 there. Text
    // beyond 63 characters would be cut off.
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Escapes what a level name could hold that SVG text may not.
std::string Escaped(const std::string& text) {
    std::string out;
    // Quotes are left alone because the result is placed between tags, not inside an attribute.
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string Panel(const BalancePanel& panel, double top) {
    // These floors keep the axes usable and the divisions below away from zero when a panel has no
    // runs or no money.
    double maxSeconds = 60, maxMoney = 100;
    for (const BalanceSeries& run : panel.runs)
        for (const auto& [seconds, money] : run.moneyOverTime) {
            maxSeconds = std::max(maxSeconds, seconds);
            maxMoney = std::max(maxMoney, static_cast<double>(money));
        }
    const double left = kMargin, bottom = top + kPanelHeight;
    // With maxSeconds at 60, a point at 30 s lands at 50 + 0.5 * 520 = 310.
    const auto x = [&](double seconds) { return left + seconds / maxSeconds * kPanelWidth; };
    // SVG's y grows downward, so money is subtracted from the bottom: 0 lies on the lower edge and
    // maxMoney on the upper one.
    const auto y = [&](double money) { return bottom - money / maxMoney * kPanelHeight; };
    std::string svg = "<text x=\"" + Format("%.0f", left, 0) + "\" y=\"" + Format("%.0f", top - 10, 0) +
                      "\" font-weight=\"bold\">" + Escaped(panel.level) + "</text>\n";
    // The format string spans the end of one attribute and the start of the next, so one call
    // fills both x and y.
    svg += "<rect x=\"" + Format("%.0f\" y=\"%.0f", left, top) + "\" width=\"" +
           Format("%.0f", kPanelWidth, 0) + "\" height=\"" + Format("%.0f", kPanelHeight, 0) +
           "\" fill=\"none\" stroke=\"#999\"/>\n";
    svg += "<text x=\"" + Format("%.0f\" y=\"%.0f", left + kPanelWidth, bottom + 18) +
           "\" text-anchor=\"end\">" + Format("%.0f s", maxSeconds, 0) + "</text>\n";
    svg += "<text x=\"" + Format("%.0f\" y=\"%.0f", left - 4, top + 12) + "\" text-anchor=\"end\">$" +
           Format("%.0f", maxMoney, 0) + "</text>\n";
    svg += "<text x=\"" + Format("%.0f\" y=\"%.0f", left, bottom + 18) + "\">game time in the level</text>\n";
    for (std::size_t i = 0; i < panel.runs.size(); ++i) {
        // The palette has ten colours, so the eleventh run takes the first colour again; the title
        // still tells the seeds apart.
        svg += "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" +
               std::string(kColours[i % std::size(kColours)]) + "\" points=\"";
        for (const auto& [seconds, money] : panel.runs[i].moneyOverTime)
            svg += Format("%.1f,%.1f ", x(seconds), y(money));
        svg += "\"><title>seed " + std::to_string(panel.runs[i].seed) + "</title></polyline>\n";
    }
    return svg;
}

}  // namespace

std::string BalancePlotSvg(const std::vector<BalancePanel>& panels) {
    // Each panel takes 300 + 75 = 375 units. Two panels give a height of 50 + 750 = 800, with
    // frames starting at 75 and 450, so the last frame ends at 750 and its captions still fit.
    const double height = kMargin + static_cast<double>(panels.size()) * (kPanelHeight + kMargin * 1.5);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Format("%.0f\" height=\"%.0f", kPanelWidth + 2 * kMargin, height) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n"
                      "<text x=\"50\" y=\"20\">Money earned over game time, one line per seed</text>\n";
    for (std::size_t i = 0; i < panels.size(); ++i)
        svg += Panel(panels[i], kMargin * 1.5 + static_cast<double>(i) * (kPanelHeight + kMargin * 1.5));
    return svg + "</svg>\n";
}
