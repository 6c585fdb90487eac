/*
 * Shows an S-parameter file's points as a read-only grid with one tab per parameter set. The
 * constructor stores the table, the file's reference and the conversion settings, then builds an
 * options menu of three exclusive pairs, the tab bar and the grid, and fills the grid once. Each
 * menu pick or tab change updates options_ or the current tab and calls refill(). refill() asks
 * the core's ParameterTable for the column titles and cell texts and writes them into the grid.
 */
#include "quadnet/ui/tabledlg.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace quadnet {

namespace {

constexpr int kMaxRows = 254;  // points a file may give

}  // namespace

TSPTabDlg::TSPTabDlg(QWidget* parent, engine::SparTable table, double fileZ0, const ConversionSettings& c)
    : QDialog(parent), table_(std::move(table)), fileZ0_(fileZ0), settings_(c) {
  // Points past kMaxRows are dropped before anything is shown, so a 300-point file lists its first
  // 254.
  if (table_.size() > kMaxRows) table_.resize(kMaxRows);
  setObjectName(QStringLiteral("SPTabDlg"));
  setWindowTitle(QStringLiteral("Table Output"));
  auto* column = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  column->setMenuBar(menuBar);
  QMenu* menu = menuBar->addMenu(QStringLiteral("&Options"));
  menu->setObjectName(QStringLiteral("Optionen1"));
  // Each pair puts two checkable actions into one exclusive group. The first sets the flag to
  // aValue and the second to its negation; aChecked picks which one starts ticked.
  const auto pair = [this, menu](const char* nameA, const char* captionA, const char* nameB, const char* captionB,
                                 bool aChecked, bool TableOptions::*flag, bool aValue) {
    auto* group = new QActionGroup(this);
    for (const auto& [name, caption, value] : {std::tuple{nameA, captionA, aValue}, std::tuple{nameB, captionB, !aValue}}) {
      QAction* a = menu->addAction(QString::fromLatin1(caption));
      a->setObjectName(QString::fromLatin1(name));
      a->setCheckable(true);
      group->addAction(a);
      // The value is copied out of the structured binding so the lambda captures a plain bool.
      const bool v = value;
      connect(a, &QAction::triggered, this, [this, flag, v] {
        options_.*flag = v;
        refill();
      });
    }
    // setChecked does not emit triggered, so options_ keeps its initial values until the user
    // picks an item.
    group->actions().at(aChecked ? 0 : 1)->setChecked(true);
    menu->addSeparator();
  };
  // For this pair the first item, Cartesian, means polar is false, so it starts ticked when
  // options_.polar is false.
  pair("Kartesisch1", "&Cartesian", "Polar1", "&Polar", !options_.polar, &TableOptions::polar, false);
  // For decibel and series the first item means true, so the flag itself says whether it starts
  // ticked.
  pair("Dezibel1", "&Decibel", "Linear1", "&Linear", options_.decibel, &TableOptions::decibel, true);
  pair("SerienESB1", "&Series Equivalent Circuit", "ParallelESB1", "&Parall Equivalent Circuit", options_.series,
       &TableOptions::series, true);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("TabSet1"));
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(false);
  // Tab index t equals the TableTab value, which tab() and setTab() rely on.
  for (int t = 0; t < kTableTabs; ++t) tabs_->addTab(QString::fromUtf8(TableTabCaption(static_cast<TableTab>(t))));
  column->addWidget(tabs_);
  grid_ = new QTableWidget(0, kTableColumns, this);
  grid_->setObjectName(QStringLiteral("StringGrid1"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setFont(QFont(QStringLiteral("Monospace")));
  column->addWidget(grid_);
  auto* buttons = new QHBoxLayout;
  column->addLayout(buttons);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(tabs_, &QTabBar::currentChanged, this, [this] { refill(); });
  refill();
  // Every tab's caption whole: the dialog is as wide as the tab row.
  setFixedSize(std::max(900, tabs_->sizeHint().width() + 2 * column->contentsMargins().left() + 4), 460);
}

void TSPTabDlg::setTab(TableTab tab) { tabs_->setCurrentIndex(static_cast<int>(tab)); }

// currentIndex is -1 only when there are no tabs; the clamp maps that to the first tab.
TableTab TSPTabDlg::tab() const { return static_cast<TableTab>(std::max(0, tabs_->currentIndex())); }

void TSPTabDlg::refill() {
  const TableTexts texts = ParameterTable(table_, fileZ0_, settings_, tab(), options_);
  QStringList titles;
  for (const std::string& t : texts.titles) titles << QString::fromStdString(t);
  grid_->setHorizontalHeaderLabels(titles);
  // setRowCount keeps the existing rows' items and drops those past the new end, so items are only
  // created for rows that were added.
  grid_->setRowCount(static_cast<int>(texts.rows.size()));
  for (int r = 0; r < grid_->rowCount(); ++r) {
    for (int c = 0; c < kTableColumns; ++c) {
      // Each row is read at kTableColumns texts, so the core must give rows at least that long.
      const QString text = QString::fromStdString(texts.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      QTableWidgetItem* item = grid_->item(r, c);
      // Items are made once and reused by later refills, so alignment is set only when an item is
      // created.
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, c, item);
      }
      item->setText(text);
    }
  }
}

}  // namespace quadnet
