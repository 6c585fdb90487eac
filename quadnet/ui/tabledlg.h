// "Table Output": every point of the active S-parameter file, shown as the
// calculator shows a file point (area factor, feedback, connection), in the
// set of the chosen tab; the menu switches polar or cartesian display,
// decibel or linear magnitudes and the series or parallel equivalent circuit.
//
// Object names: "TabSet1" (the tabs), "StringGrid1" (the grid); menu items
// "Kartesisch1", "Polar1", "Dezibel1", "Linear1", "SerienESB1",
// "ParallelESB1"; "OKBtn".
#pragma once

#include <QDialog>

#include "engine/sparfile.h"
#include "quadnet/core/parametertable.h"

class QAction;
class QTabBar;
class QTableWidget;

namespace quadnet {

class TSPTabDlg : public QDialog {
  Q_OBJECT

 public:
  // The table as read (the bare device, against fileZ0), shown with c.
  TSPTabDlg(QWidget* parent, engine::SparTable table, double fileZ0, const ConversionSettings& c);

  void setTab(TableTab tab);
  TableTab tab() const;
  const TableOptions& options() const { return options_; }
  QTableWidget* grid() const { return grid_; }

 private:
  void refill();

  engine::SparTable table_;
  double fileZ0_ = 50;
  ConversionSettings settings_;
  TableOptions options_;
  QTabBar* tabs_ = nullptr;
  QTableWidget* grid_ = nullptr;
};

}  // namespace quadnet
