// Draws the messages sweep as one SVG: on the left, messages per test case
// measured against the cost model's prediction (log-log, one point per solver
// and (n, h), the line where they agree and the lines of a factor 2 either
// way); on the right, the ratio measured / predicted against n·h, which is
// the factor a problem setter has to put on top of the model to set L.
//
// Reads lines "SOLVER N H PREDICTED MEASURED_MAX" on standard input, writes
// the SVG to standard output. Hand-written SVG: no dependency.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Built from one input line. n and h are kept as doubles because they are only multiplied together
// and placed on a log axis. main stores only points whose predicted and measured are both above
// zero, since both go through log10 and one divides the other.
struct point {
    std::string solver;
    double n = 0, h = 0, predicted = 0, measured = 0;
};

// Maps a range of values to a rectangle on the page. The ranges are exponents, not values: x_lo =
// 1 and x_hi = 4 span 10 to 10,000. y_lo belongs to the bottom edge.
struct panel {
    double left, top, width, height; // pixels
    double x_lo, x_hi, y_lo, y_hi;   // decades (log10)
};

// marker takes its index modulo 12, so that number has to change with the length of this list.
const char* const palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b",
                               "#e377c2", "#17becf", "#7f7f7f", "#bcbd22", "#000000", "#393b79"};

// Takes the raw value and does the log10 itself, so callers must not pass an exponent. With left
// 90, width 470 and decades 1 to 3, v = 100 lands at 90 + (2 - 1) / 2 * 470 = 325.
double px(const panel& p, double v) {
    return p.left + (std::log10(v) - p.x_lo) / (p.x_hi - p.x_lo) * p.width;
}
// SVG's y grows downwards, so the height is subtracted from the bottom edge: with top 60 and
// height 560, a value at y_lo lands at 620 and one at y_hi at 60.
double py(const panel& p, double v) {
    return p.top + p.height - (std::log10(v) - p.y_lo) / (p.y_hi - p.y_lo) * p.height;
}

// Tick labels read as counts: 10, 100, 1k, 10k, 100k, 1M, ...
std::string decade_label(int e) {
    static const char* const names[] = {"1",  "10",  "100",  "1k",  "10k",  "100k", "1M",
                                        "10M", "100M", "1G", "10G", "100G", "1T"};
    // The exponent is the index into the 13 names. Anything outside them is spelled out, so -1
    // gives "1e-1".
    if (e >= 0 && e <= 12) return names[e];
    char text[32];
    std::snprintf(text, sizeof text, "1e%d", e);
    return text;
}

// One marker shape per solver, so that overlapping points stay apart by
// shape as well as by colour.
void marker(int index, double x, double y) {
    const char* colour = palette[index % 12];
    // Each shape is drawn around (x, y): the square starts 4 pixels up and left of it, the
    // triangle and the diamond start from their top corner 5 pixels above. As 4 divides 12, colour
    // and shape repeat together, and index 12 looks like index 0.
    const int shape = index % 4;
    if (shape == 0)
        std::printf("<circle cx='%.1f' cy='%.1f' r='4.5' fill='none' stroke='%s' stroke-width='1.6'/>\n", x, y,
                    colour);
    else if (shape == 1)
        std::printf("<rect x='%.1f' y='%.1f' width='8' height='8' fill='none' stroke='%s' stroke-width='1.6'/>\n",
                    x - 4, y - 4, colour);
    else if (shape == 2)
        std::printf("<path d='M%.1f %.1fl5 9h-10z' fill='none' stroke='%s' stroke-width='1.6'/>\n", x, y - 5,
                    colour);
    else
        std::printf("<path d='M%.1f %.1fl5 5l-5 5l-5 -5z' fill='%s' fill-opacity='0.5' stroke='%s'/>\n", x, y - 5,
                    colour, colour);
}

// Fills the panel with white, so it must run before the panel's diagonals and markers, which it
// would otherwise cover. ratio_axis swaps the whole-decade grid on the y axis for a list of chosen
// ratios; the x axis has decades either way.
void frame(const panel& p, const std::string& title, const std::string& x_label, const std::string& y_label,
           bool ratio_axis) {
    std::printf("<rect x='%.0f' y='%.0f' width='%.0f' height='%.0f' fill='white' stroke='#444'/>\n", p.left, p.top,
                p.width, p.height);
    // The casts lose nothing because main rounds these limits to whole decades; both ends get a
    // line.
    for (int e = static_cast<int>(p.x_lo); e <= static_cast<int>(p.x_hi); ++e) {
        const double x = px(p, std::pow(10.0, e));
        std::printf("<line x1='%.1f' y1='%.0f' x2='%.1f' y2='%.0f' stroke='#ddd'/>\n", x, p.top, x, p.top + p.height);
        std::printf("<text x='%.1f' y='%.0f' text-anchor='middle' font-size='13'>%s</text>\n", x,
                    p.top + p.height + 18, decade_label(e).c_str());
    }
    if (ratio_axis) {
        // As many of these as fit without crowding: a narrow range of ratios
        // gets the fine steps, a wide one only the coarse.
        double last_y = 1e9;
        // The ratios must stay in ascending order: y then falls from one to the next, and last_y -
        // y is the gap to the last line drawn. The huge starting value lets the first one through.
        for (const double r : {0.1, 0.2, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 2.0, 3.0, 5.0, 10.0, 20.0,
                               50.0, 100.0}) {
            const double lr = std::log10(r);
            // The tolerance keeps a ratio that sits on the limit itself, such as 0.5 when main
            // sets y_lo to log10(0.5), from being lost to rounding.
            if (lr < p.y_lo - 1e-9 || lr > p.y_hi + 1e-9) continue;
            const double y = py(p, r);
            // 1.0 is drawn however close its neighbour is, as it marks agreement with the model.
            // Over four decades in 560 pixels, 0.6 is 11 pixels from 0.5 and is dropped, as is 0.7
            // at 20, while 0.8 at 29 is kept.
            if (last_y - y < 22 && r != 1.0) continue;
            last_y = y;
            std::printf("<line x1='%.0f' y1='%.1f' x2='%.0f' y2='%.1f' stroke='%s'%s/>\n", p.left, y,
                        p.left + p.width, y, r == 1.0 ? "#444" : "#ddd", r == 1.0 ? " stroke-width='1.5'" : "");
            std::printf("<text x='%.0f' y='%.1f' text-anchor='end' font-size='13'>%g</text>\n", p.left - 6, y + 4,
                        r);
        }
    } else {
        for (int e = static_cast<int>(p.y_lo); e <= static_cast<int>(p.y_hi); ++e) {
            const double y = py(p, std::pow(10.0, e));
            std::printf("<line x1='%.0f' y1='%.1f' x2='%.0f' y2='%.1f' stroke='#ddd'/>\n", p.left, y,
                        p.left + p.width, y);
            std::printf("<text x='%.0f' y='%.1f' text-anchor='end' font-size='13'>%s</text>\n", p.left - 6, y + 4,
                        decade_label(e).c_str());
        }
    }
    std::printf("<text x='%.0f' y='%.0f' text-anchor='middle' font-size='16' font-weight='bold'>%s</text>\n",
                p.left + p.width / 2, p.top - 12, title.c_str());
    std::printf("<text x='%.0f' y='%.0f' text-anchor='middle' font-size='14'>%s</text>\n", p.left + p.width / 2,
                p.top + p.height + 40, x_label.c_str());
    std::printf("<text transform='translate(%.0f %.0f) rotate(-90)' text-anchor='middle' font-size='14'>%s</text>\n",
                p.left - 52, p.top + p.height / 2, y_label.c_str());
}

// A line y = factor · x across the panel, clipped to it.
void diagonal(const panel& p, double factor, const char* style) {
    // On log axes the line is log y = log x + log factor, so the y limits turn into x limits by
    // subtracting log factor. With both axes from 1 to 4 and factor 2, hi is 4 - 0.301 = 3.699:
    // the line stops at x = 5,000, where y reaches 10,000.
    const double lo = std::max(p.x_lo, p.y_lo - std::log10(factor));
    const double hi = std::min(p.x_hi, p.y_hi - std::log10(factor));
    if (lo >= hi) return;
    // Back from exponents to values, because px and py take the logarithm themselves.
    const double x1 = std::pow(10.0, lo), x2 = std::pow(10.0, hi);
    std::printf("<line x1='%.1f' y1='%.1f' x2='%.1f' y2='%.1f' %s/>\n", px(p, x1), py(p, factor * x1), px(p, x2),
                py(p, factor * x2), style);
}

} // namespace

int main() {
    std::vector<point> points;
    std::vector<std::string> solvers;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        point pt;
        // Lines that lack a field or hold a non-number are skipped silently; extra fields at the
        // end are ignored.
        if (!(in >> pt.solver >> pt.n >> pt.h >> pt.predicted >> pt.measured)) continue;
        if (pt.predicted <= 0 || pt.measured <= 0) continue;
        points.push_back(pt);
        // The order of first appearance fixes a solver's index, and with it the colour, shape and
        // legend place.
        if (std::find(solvers.begin(), solvers.end(), pt.solver) == solvers.end()) solvers.push_back(pt.solver);
    }
    if (points.empty()) {
        std::fprintf(stderr, "messages_chart: no points\n");
        return 1;
    }

    double lo = 1e300, hi = 0, nh_lo = 1e300, nh_hi = 0, r_lo = 1e300, r_hi = 0;
    for (const point& pt : points) {
        // Predicted and measured share one range, so both axes of the left panel match and the
        // line of agreement runs from corner to corner.
        lo = std::min({lo, pt.predicted, pt.measured});
        hi = std::max({hi, pt.predicted, pt.measured});
        nh_lo = std::min(nh_lo, pt.n * pt.h);
        nh_hi = std::max(nh_hi, pt.n * pt.h);
        r_lo = std::min(r_lo, pt.measured / pt.predicted);
        r_hi = std::max(r_hi, pt.measured / pt.predicted);
    }
    // Rounded outwards to whole decades: values from 35 to 4,200 give an axis from 10 to 10k.
    const panel left{90, 60, 470, 560, std::floor(std::log10(lo)), std::ceil(std::log10(hi)),
                     std::floor(std::log10(lo)), std::ceil(std::log10(hi))};
    // The ratio axis always shows 0.5 to 2 and widens to whatever was measured.
    const double ratio_lo = std::min(std::log10(0.5), std::floor(std::log10(r_lo) * 10) / 10);
    // Rounded outwards to a tenth of a decade: a highest ratio of 3 has log10 0.477, so the axis
    // ends at 0.5, about 3.16.
    const double ratio_hi = std::max(std::log10(2.0), std::ceil(std::log10(r_hi) * 10) / 10);
    const panel right{680, 60, 470, 560, std::floor(std::log10(nh_lo)), std::ceil(std::log10(nh_hi)), ratio_lo,
                      ratio_hi};

    // Rounds up to rows of four: 5 solvers give (5 + 3) / 4 = 2 rows and a height of 768.
    const int legend_rows = static_cast<int>((solvers.size() + 3) / 4);
    const int height = 720 + legend_rows * 24;
    std::printf("<svg xmlns='http://www.w3.org/2000/svg' width='1200' height='%d' viewBox='0 0 1200 %d' "
                "font-family='sans-serif'>\n",
                height, height);
    std::printf("<rect width='1200' height='%d' fill='white'/>\n", height);

    frame(left, "Messages per test case: measured against the model", "predicted messages per test case (log)",
          "measured, worst test case (log)", false);
    diagonal(left, 1.0, "stroke='#444' stroke-width='1.5'");
    diagonal(left, 2.0, "stroke='#999' stroke-dasharray='6 4'");
    diagonal(left, 0.5, "stroke='#999' stroke-dasharray='6 4'");
    std::printf("<text x='%.0f' y='%.0f' font-size='12' fill='#555'>solid: measured = predicted; dashed: "
                "factor 2</text>\n",
                left.left + 8, left.top + 18);

    // The escaped bytes are the UTF-8 middle dot; the space after them also ends the hex escape.
    frame(right, "Factor over the model, by problem size", "n \xc2\xb7 h (log)",
          "measured / predicted, worst test case (log)", true);
    std::printf("<text x='%.0f' y='%.0f' font-size='12' fill='#555'>above 1: the model undercounts, and L "
                "set from it needs that factor</text>\n",
                right.left + 8, right.top + 18);

    // Markers come after both frames and the diagonals because SVG paints later elements on top. A
    // point above the solid line on the left sits above 1 on the right.
    for (const point& pt : points) {
        const int index = static_cast<int>(std::find(solvers.begin(), solvers.end(), pt.solver) - solvers.begin());
        marker(index, px(left, pt.predicted), py(left, pt.measured));
        marker(index, px(right, pt.n * pt.h), py(right, pt.measured / pt.predicted));
    }

    // Uses the same index as the points, so the legend's markers match. Solver 5 goes to column 1,
    // row 1, at (380, 724).
    for (size_t i = 0; i < solvers.size(); ++i) {
        const double x = 110 + static_cast<double>(i % 4) * 270;
        const double y = 700 + static_cast<double>(i / 4) * 24;
        marker(static_cast<int>(i), x, y);
        std::printf("<text x='%.0f' y='%.0f' font-size='14'>%s</text>\n", x + 14, y + 5, solvers[i].c_str());
    }
    std::printf("</svg>\n");
}
