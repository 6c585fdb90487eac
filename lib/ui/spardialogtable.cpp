/*
 * Serves the points of an engine::SparTable to Qt item views as a flat table of nine columns:
 * frequency, then magnitude and angle for S11, S21, S12 and S22. setTable swaps the borrowed table
 * pointer inside a model reset, so attached views drop their cached rows. rowCount and data read
 * the table on demand, and CellText formats a cell only when a view asks for its display text.
 */
#include "ui/spardialogtable.h"

#include <array>

#include "engine/complex.h"
#include "engine/valuetext.h"

namespace ui {

namespace {

// Column 0 is frequency and columns 1 to 8 are magnitude and angle pairs, odd columns magnitude
// and even columns angle; the array's size also sets columnCount.
constexpr std::array<const char*, 9> kTitles = {"f/Hz",  "|S11|", "phi11", "|S21|", "phi21",
                                                "|S12|", "phi12", "|S22|", "phi22"};

}  // namespace

void SparTableModel::setTable(const engine::SparTable* table) {
  // The reset brackets the pointer swap, so no view asks for rows of the old table while the new
  // one is in place.
  beginResetModel();
  table_ = table;
  endResetModel();
}

int SparTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !table_) return 0;
  return static_cast<int>(table_->size());
}

int SparTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kTitles.size());
}

QString SparTableModel::CellText(const engine::SparPoint& point, int column) {
  if (column == 0) return QString::fromStdString(engine::EngFormat(2, point.f));
  // Columns in the file's order: S11, S21, S12, S22.
  const engine::Complex* s[] = {&point.s.S11, &point.s.S21, &point.s.S12, &point.s.S22};
  // Columns 1-2 map to index 0, 3-4 to 1, 5-6 to 2 and 7-8 to 3; for example column 5 gives
  // (5-1)/2 = 2, the S12 entry. The polar form holds the magnitude in a and the angle in b.
  const engine::Complex polar = engine::CToPolar(*s[(column - 1) / 2]);
  if (column % 2 == 1) return QString::fromStdString(engine::FieldFormat(7, 3, polar.a));
  return QString::fromStdString(engine::FieldFormat(5, 1, polar.b)) + QChar(0x00B0);
}

QVariant SparTableModel::data(const QModelIndex& index, int role) const {
  // Rows at or beyond the table's current size give an empty variant instead of indexing past the
  // end.
  if (!table_ || !index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return CellText((*table_)[static_cast<std::size_t>(index.row())], index.column());
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant SparTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section >= 0 && section < static_cast<int>(kTitles.size())) return QString::fromLatin1(kTitles[section]);
    return {};
  }
  // Vertical headers count from 1, so row 0 is shown as 1.
  return section + 1;  // row numbers as the row edit counts them
}

}  // namespace ui
