// The table dialog's grid: every point of an S-parameter file, shown as the
// window shows a file point, in one parameter set, as gains, or as the
// branches of the pi equivalent circuit. Texts only; nothing here divides
// without a guard, so no cell ever reads NaN or an infinite number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sparfile.h"
#include "quadnet/core/fileconversion.h"

namespace quadnet {

// The dialog's tabs, in order.
enum class TableTab : std::uint8_t { S, Y, Z, H, Pi, Chain, Transmission, Gain, PiCircuit1, PiCircuit2 };
inline constexpr int kTableTabs = 10;
inline constexpr int kTableColumns = 9;

const char* TableTabCaption(TableTab tab);

struct TableOptions {
  bool polar = true;    // else real and imaginary parts
  bool decibel = true;  // S magnitudes and gains in dB
  bool series = false;  // equivalent-circuit branches in series form, else parallel
};

using TableRow = std::array<std::string, kTableColumns>;

struct TableTexts {
  TableRow titles;
  std::vector<TableRow> rows;
};

// The titles of a tab's columns for the options.
TableRow TableTitles(TableTab tab, const TableOptions& options);

// One point's row: st is the point's state (PointState of fileconversion.h).
TableRow TableRowOf(const State& st, double f, TableTab tab, const TableOptions& options);

// Every point of the table read against fileZ0.
TableTexts ParameterTable(const engine::SparTable& table, double fileZ0, const ConversionSettings& c, TableTab tab,
                          const TableOptions& options);

}  // namespace quadnet
