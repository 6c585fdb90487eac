// The point table of the S-parameter reading dialog: one row per point,
// frequency and the four parameters as magnitude and angle. Texts are made
// when a row is drawn, so a file of many thousand points opens at once.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "engine/sparfile.h"

namespace ui {

class SparTableModel : public QAbstractTableModel {
 public:
  explicit SparTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void setTable(const engine::SparTable* table);  // not owned; nullptr empties

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Text of one cell: "f/Hz" column EngFormat with 2 decimals, magnitudes
  // fixed 7/3, angles fixed 5/1 and a degree sign.
  static QString CellText(const engine::SparPoint& point, int column);

 private:
  const engine::SparTable* table_ = nullptr;
};

}  // namespace ui
