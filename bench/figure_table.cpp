#include "bench/figure_table.h"

#include <algorithm>
#include <array>

namespace bench {

namespace {

using Columns = std::array<std::string, 4>;

Columns Cells(const Figure& figure) { return {figure.name, figure.measured, figure.goal, figure.verdict}; }

void PrintRow(const Columns& cells, const std::array<std::size_t, 4>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += cells[i];
    if (i + 1 < cells.size()) line += std::string(widths[i] - cells[i].size() + 2, ' ');
  }
  std::puts(line.c_str());
}

}  // namespace

void PrintTable(const std::vector<Figure>& figures) {
  const Columns header{"figure", "measured", "goal", "verdict"};
  std::array<std::size_t, 4> widths{};
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = header[i].size();
  for (const Figure& figure : figures) {
    const Columns cells = Cells(figure);
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], cells[i].size());
  }
  PrintRow(header, widths);
  PrintRow({std::string(widths[0], '-'), std::string(widths[1], '-'), std::string(widths[2], '-'),
            std::string(widths[3], '-')},
           widths);
  for (const Figure& figure : figures) PrintRow(Cells(figure), widths);
}

}  // namespace bench
