/*
 * Builds the "Read S-Parameters" dialog, keeps its format, multiplier and row settings, and reads
 * an S-parameter file through the engine's readers into a table model. openFile probes the first
 * point for an option line and then calls read, which reads the whole table. read passes the
 * result to finishReading, which in point selection also reads the chosen row's point. New state
 * is committed only after every read has succeeded, and only then are the widgets updated and
 * tableRead and pointChanged emitted. Later edits to the format or multiplier reread the table,
 * while row changes reread only the point. showingPoint_ keeps the program's own row marking from
 * being taken as a user choice.
 */
#include "ui/spardialog.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "ui/hint.h"
#include "ui/spardialogtable.h"
#include "ui/spinbutton.h"

namespace ui {

namespace {

// File names go to the engine in the file system's own encoding.
std::string EngineName(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The width comes from a sample text plus 16 px of margin, so edits given the same sample line up
// at the same width.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& widthSample) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(widthSample) + 16);
  return edit;
}

}  // namespace

// build must run before the show calls, because they use formatButtons_ and multiplierEdit_.
// rowEdit_ exists only in point selection, hence the check.
TfnEingabeDlg::TfnEingabeDlg(QWidget* parent, Variant variant) : QDialog(parent), variant_(variant) {
  setObjectName(QStringLiteral("fnEingabeDlg"));
  setWindowTitle(QStringLiteral("Read S-Parameters"));
  setModal(true);
  build();
  showFormat();
  showMultiplier();
  if (rowEdit_) showRowText();
}

TfnEingabeDlg::~TfnEingabeDlg() = default;

// The model is created before the column loop because its columnCount drives the widths.
void TfnEingabeDlg::build() {
  auto* column = new QVBoxLayout(this);
  column->addWidget(buildSettings());

  if (variant_ == Variant::PointSelection) {
    auto* note = new QLabel(
        QStringLiteral("Attention: The values in the table already contains the menue data (area, feedback, etc.)"),
        this);
    note->setObjectName(QStringLiteral("HinweisLabel"));
    note->setWordWrap(true);
    column->addWidget(note);
  }

  model_ = new SparTableModel(this);
  tableView_ = new QTableView(this);
  tableView_->setObjectName(QStringLiteral("SPTabelle"));
  tableView_->setModel(model_);
  tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
  tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableView_->verticalHeader()->setDefaultSectionSize(tableView_->fontMetrics().height() + 6);
  tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Column widths from the widest texts the formats give, so no row has to
  // be measured (a file may hold many thousand points).
  const QFontMetrics fm = tableView_->fontMetrics();
  const int frequencyWidth = fm.horizontalAdvance(QStringLiteral("999.99M")) + 18;
  const int magnitudeWidth = fm.horizontalAdvance(QStringLiteral("000.000")) + 18;
  const int angleWidth = fm.horizontalAdvance(QStringLiteral("-179.9") + QChar(0x00B0)) + 18;
  int tableWidth = tableView_->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
  // Column 0 is the frequency, odd columns get the magnitude width and even columns after 0 the
  // angle width. For example, column 3 is a magnitude and column 4 an angle.
  for (int c = 0; c < model_->columnCount(); ++c) {
    const int w = c == 0 ? frequencyWidth : (c % 2 == 1 ? magnitudeWidth : angleWidth);
    tableView_->setColumnWidth(c, w);
    tableWidth += w;
  }
  // Room for every column, the vertical scroll bar and a few pixels, and a height of twelve rows.
  tableView_->setMinimumSize(tableWidth + tableView_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6,
                             12 * tableView_->verticalHeader()->defaultSectionSize());
  column->addWidget(tableView_, 1);
  // Only point selection follows the current row; in the table variant a click selects a row but
  // reads nothing.
  if (variant_ == Variant::PointSelection) {
    connect(tableView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
              // The view's row is 0-based; rowClicked converts it to the dialog's 1-based row.
              if (current.isValid()) rowClicked(current.row());
            });
  }

  auto* bottom = new QHBoxLayout;
  fileLabel_ = new QLabel(this);
  fileLabel_->setObjectName(QStringLiteral("DateiLabel"));
  fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fileLabel_->setMinimumWidth(100);
  // An Ignored horizontal policy lets a long path be cut off instead of widening the dialog, with
  // at least 100 px kept.
  fileLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bottom->addWidget(fileLabel_, 1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  SetHint(ok, QStringLiteral("Read from file"));
  ok->setDefault(true);
  // OK only closes the dialog: every reading has already happened while settings changed.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  bottom->addWidget(ok);
  column->addLayout(bottom);
}

QWidget* TfnEingabeDlg::buildSettings() {
  auto* settings = new QWidget(this);
  auto* row = new QHBoxLayout(settings);
  row->setContentsMargins(0, 0, 0, 0);

  // The ladder designer writes "Phase" and "Part" with capitals.
  const bool ladder = variant_ == Variant::Table;
  auto* group = new QGroupBox(QStringLiteral("File Format"), settings);
  group->setObjectName(QStringLiteral("FormatGroup"));
  auto* radios = new QVBoxLayout(group);
  formatButtons_ = new QButtonGroup(this);
  const struct {
    const char* name;
    QString caption;
    engine::SparFormat format;
  } choices[] = {
      {"FormatMABtn", ladder ? QStringLiteral("Magnitude and Phase") : QStringLiteral("Magnitude and phase"),
       engine::SparFormat::MagnitudeAngle},
      {"FormatRIBtn", ladder ? QStringLiteral("Real and imaginary Part") : QStringLiteral("Real and imaginary part"),
       engine::SparFormat::RealImaginary},
      {"FormatDBBtn", ladder ? QStringLiteral("Magnitude in dB and Phase") : QStringLiteral("Magnitude in dB and phase"),
       engine::SparFormat::DecibelAngle},
  };
  for (const auto& choice : choices) {
    auto* radio = new QRadioButton(choice.caption, group);
    radio->setObjectName(QString::fromLatin1(choice.name));
    // Each button's id is the format's enum value, so formatChosen can cast the id back and
    // showFormat can find the button from format_.
    formatButtons_->addButton(radio, static_cast<int>(choice.format));
    radios->addWidget(radio);
  }
  connect(formatButtons_, &QButtonGroup::idClicked, this, &TfnEingabeDlg::formatChosen);
  row->addWidget(group);

  auto* grid = new QGridLayout;
  auto* multiplierCaption =
      new QLabel(ladder ? QStringLiteral("Frequency Multiplier") : QStringLiteral("Multiplier"), settings);
  multiplierCaption->setObjectName(QStringLiteral("MultiplikatorLabel"));
  multiplierEdit_ = MakeEdit(settings, "MultiplikatorEingabe", QStringLiteral(" 999.99M"));
  // textEdited fires only for the user's typing, not for setText, so rewriting the text in
  // showMultiplier does not start another reading.
  connect(multiplierEdit_, &QLineEdit::textEdited, this, &TfnEingabeDlg::multiplierEdited);
  connect(multiplierEdit_, &QLineEdit::editingFinished, this, &TfnEingabeDlg::showMultiplier);
  grid->addWidget(multiplierCaption, 0, 0);
  grid->addWidget(multiplierEdit_, 0, 1);

  if (!ladder) {
    auto* rowCaption = new QLabel(QStringLiteral("Row Number"), settings);
    rowCaption->setObjectName(QStringLiteral("ZeileLabel"));
    rowEdit_ = MakeEdit(settings, "ZeileEingabe", QStringLiteral(" 999.99M"));
    rowSpin_ = new TSpinButton(settings);
    rowSpin_->setObjectName(QStringLiteral("SpinButtonZeile"));
    connect(rowEdit_, &QLineEdit::textEdited, this, &TfnEingabeDlg::rowEdited);
    connect(rowEdit_, &QLineEdit::editingFinished, this, &TfnEingabeDlg::rowEditFinished);
    connect(rowSpin_, &TSpinButton::upClicked, this, [this] { spin(+1); });
    connect(rowSpin_, &TSpinButton::downClicked, this, [this] { spin(-1); });
    grid->addWidget(rowCaption, 1, 0);
    grid->addWidget(rowEdit_, 1, 1);
    grid->addWidget(rowSpin_, 1, 2);

    auto* frequencyCaption = new QLabel(QStringLiteral("Selected Frequency"), settings);
    frequencyCaption->setObjectName(QStringLiteral("FrequenzLabel"));
    frequencyOut_ = MakeEdit(settings, "FrequenzAusgabe", QStringLiteral(" 999.99M"));
    frequencyOut_->setReadOnly(true);
    auto* unit = new QLabel(QStringLiteral("Hz"), settings);
    unit->setObjectName(QStringLiteral("FrequenzEinheit"));
    grid->addWidget(frequencyCaption, 2, 0);
    grid->addWidget(frequencyOut_, 2, 1);
    grid->addWidget(unit, 2, 2);
  }
  // The stretch below the last row keeps the caption rows together at the top.
  grid->setRowStretch(3, 1);
  row->addLayout(grid);
  row->addStretch(1);
  return settings;
}

void TfnEingabeDlg::setFormat(engine::SparFormat format) {
  // The code may come from a circuit or ini file; anything else reads as magnitude/angle.
  const bool known = format == engine::SparFormat::MagnitudeAngle || format == engine::SparFormat::RealImaginary ||
                     format == engine::SparFormat::DecibelAngle;
  format_ = known ? format : engine::SparFormat::MagnitudeAngle;
  showFormat();
}

void TfnEingabeDlg::setMultiplier(double multiplier) {
  // A non-finite value becomes 1; a finite one is clamped to the engine's frequency multiplier
  // limits.
  multiplier_ = std::isfinite(multiplier)
                    ? engine::ClampD(multiplier, engine::kMinFrequencyMultiplier, engine::kMaxFrequencyMultiplier)
                    : 1;
  showMultiplier();
}

void TfnEingabeDlg::setPointHook(engine::SparPointHook hook) { hook_ = std::move(hook); }

// With 50 points the limit is 200; with 350 points it is 350, so the last row stays reachable.
int TfnEingabeDlg::maxRow() const { return std::max(kMaxRow, static_cast<int>(table_.size())); }

void TfnEingabeDlg::setRow(int row) {
  row_ = std::clamp(row, kMinRow, maxRow());
  if (rowEdit_) showRowText();
  // readPoint returns at once in the table variant, so only point selection reads here.
  if (hasFile()) readPoint();
}

void TfnEingabeDlg::showFormat() {
  // An id with no button yields null and leaves the checked button as it is.
  if (auto* button = formatButtons_->button(static_cast<int>(format_))) button->setChecked(true);
}

void TfnEingabeDlg::showMultiplier() {
  multiplierEdit_->setText(QString::fromStdString(engine::EngFormatAligned(6, 1, multiplier_)));
}

void TfnEingabeDlg::showRowText() { rowEdit_->setText(QString::number(row_)); }

void TfnEingabeDlg::showPoint() {
  // frequencyOut_ exists only in point selection, so the table variant never marks a row.
  if (!frequencyOut_) return;
  frequencyOut_->setText(hasFile() ? QString::fromStdString(engine::EngFormat(2, pointFrequency_)) : QString());
  // A row beyond the last point uses the last point; mark the row that is used.
  if (table_.empty()) return;
  // Row 250 in a 120-point table gives index 119, the last point, which is the one the reader
  // uses.
  const int shown = std::min(row_, static_cast<int>(table_.size())) - 1;
  // The flag is set while the selection moves so that the currentRowChanged handler ignores this
  // change.
  showingPoint_ = true;
  tableView_->selectionModel()->setCurrentIndex(model_->index(shown, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  showingPoint_ = false;
  tableView_->scrollTo(model_->index(shown, 0));
}

void TfnEingabeDlg::formatChosen(int id) {
  format_ = static_cast<engine::SparFormat>(id);
  // Without an open file reread returns false, so the choice is only stored.
  reread();
}

void TfnEingabeDlg::multiplierEdited(const QString& text) {
  // Unreadable text reads as 0 and is held at the lower limit.
  double value = engine::EngParse(text.toStdString());
  if (!std::isfinite(value)) value = 0;
  value = engine::ClampD(value, engine::kMinFrequencyMultiplier, engine::kMaxFrequencyMultiplier);
  // Text that changes nothing, such as an added trailing zero, causes no new reading.
  if (value == multiplier_) return;
  multiplier_ = value;
  reread();
}

void TfnEingabeDlg::rowEdited(const QString& text) {
  // The text stays as typed while the user types; leaving the edit shows
  // the number that is used.
  double value = engine::EngParse(text.toStdString());
  if (!std::isfinite(value)) value = 0;
  // The value is clamped to 1…maxRow() and rounded, so "12.6" selects row 13 and "0" selects row
  // 1.
  const int row = static_cast<int>(std::lround(engine::ClampD(value, kMinRow, maxRow())));
  if (row == row_) return;
  row_ = row;
  if (hasFile()) readPoint();
}

void TfnEingabeDlg::rowEditFinished() { showRowText(); }

void TfnEingabeDlg::rowClicked(int row) {
  // A click on the row that is already used is ignored, which stops it reading the same point
  // again.
  if (showingPoint_ || row + 1 == row_) return;
  setRow(row + 1);
}

void TfnEingabeDlg::spin(int step) { setRow(row_ + step); }

bool TfnEingabeDlg::openFile(const QString& path) {
  // A look at the first point, without settings and without the hook, says
  // whether the file has an option line and what it presets.
  const engine::Read<engine::SparData> probe = engine::ReadTwoPortPoint(EngineName(path), {}, 1);
  if (!probe.ok()) {
    reportFailure(probe.status);
    return false;
  }
  engine::SparReadSettings settings;
  // A present option line overrides the dialog's format and multiplier; without one the current
  // settings are used.
  settings.format = probe.value.optionLine.present ? probe.value.format : format_;
  settings.multiplier = probe.value.optionLine.present ? probe.value.multiplier : multiplier_;
  settings.pointHook = hook_;
  // On any failure, read and finishReading leave the old file, table and point in place.
  return read(path, settings);
}

bool TfnEingabeDlg::reread() {
  if (!hasFile()) return false;
  engine::SparReadSettings settings;
  settings.format = format_;
  settings.multiplier = multiplier_;
  settings.pointHook = hook_;
  return read(fileName_, settings);
}

bool TfnEingabeDlg::read(const QString& path, const engine::SparReadSettings& settings) {
  engine::Read<engine::SparData> result = engine::ReadTwoPortTable(EngineName(path), settings);
  if (!result.ok()) {
    reportFailure(result.status);
    return false;
  }
  // The table is moved out first, so lastRead_ later holds the read's settings with an empty table
  // and the points are kept only once.
  engine::SparTable table = std::move(result.value.table);
  return finishReading(path, settings, std::move(table), std::move(result.value));
}

bool TfnEingabeDlg::finishReading(const QString& path, const engine::SparReadSettings& settings,
                                  engine::SparTable table, engine::SparData read) {
  // The row is clamped against the new table's size, because maxRow() still reflects the old
  // table.
  const int row = std::clamp(row_, kMinRow, std::max(kMaxRow, static_cast<int>(table.size())));
  // The table variant keeps the previous point values, since it reads no point.
  engine::ScatterParams s = pointS_;
  double f = pointFrequency_;
  if (variant_ == Variant::PointSelection) {
    const engine::Read<engine::SparData> point = engine::ReadTwoPortPoint(EngineName(path), settings, row);
    if (!point.ok()) {
      reportFailure(point.status);
      return false;
    }
    s = point.value.table.front().s;
    f = point.value.table.front().f;
  }

  // Everything read: only now does the dialog take the new file. The edits
  // are rewritten only where a preset or a limit changed their value, so
  // text the user is typing stays as it is.
  const bool multiplierChanged = read.multiplier != multiplier_;
  const bool rowChanged = row != row_;
  fileName_ = path;
  table_ = std::move(table);
  lastRead_ = std::move(read);
  // Format and multiplier are taken from what the engine reports it used.
  format_ = lastRead_.format;
  multiplier_ = lastRead_.multiplier;
  row_ = row;
  pointS_ = s;
  pointFrequency_ = f;

  // The model keeps a pointer to table_, so table_ is replaced above before the model is told to
  // show it.
  model_->setTable(&table_);
  showFormat();
  if (multiplierChanged) showMultiplier();
  if (rowEdit_ && rowChanged) showRowText();
  fileLabel_->setText(path);
  fileLabel_->setToolTip(path);
  showPoint();
  // tableRead comes before pointChanged, so listeners to the point can already see the new table.
  emit tableRead();
  if (variant_ == Variant::PointSelection) emit pointChanged();
  return true;
}

bool TfnEingabeDlg::readPoint() {
  // The table variant has no selected point; true means no failure.
  if (variant_ != Variant::PointSelection) return true;
  engine::SparReadSettings settings;
  settings.format = format_;
  settings.multiplier = multiplier_;
  settings.pointHook = hook_;
  // Uses fileName_, so callers check hasFile() first, as setRow and rowEdited do.
  const engine::Read<engine::SparData> result = engine::ReadTwoPortPoint(EngineName(fileName_), settings, row_);
  if (!result.ok()) {
    reportFailure(result.status);
    return false;
  }
  pointS_ = result.value.table.front().s;
  pointFrequency_ = result.value.table.front().f;
  showPoint();
  emit pointChanged();
  return true;
}

void TfnEingabeDlg::reportFailure(const engine::Status& status) {
  // The box belongs to the dialog once it is on screen, else to its owner.
  QWidget* owner = isVisible() ? this : parentWidget();
  QMessageBox::warning(owner, windowTitle(), QString::fromStdString(status.message));
}

}  // namespace ui
