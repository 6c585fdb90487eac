/*
 * Builds the designer's dialogs with Qt widgets and moves values between them and the circuit
 * structures. These are the insert-position question, the information window with its readouts and
 * S-parameter row, the chart and general options, the non-modal feedback editor, and the help
 * browser, help lines and VSWR table. Widgets carry object names so readouts and tests can find
 * them by name. Numbers are shown in the engine's aligned engineering format and read back by
 * parsing and clamping to fixed ranges, so an out-of-range entry is pulled to the nearest limit.
 * Modal dialogs hand back values through Edit or position after exec, while the feedback dialog
 * emits its edited values.
 */
#include "gammaplot/ui/dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

#include "circuit/entryranges.h"
#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "gammaplot/core/feedbackcircuit.h"
#include "gammaplot/core/impedancepage.h"
#include "gammaplot/core/ladderstrip.h"
#include "gammaplot/ui/tolerancepage.h"

namespace gammaplot {

using namespace circuit;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The leading space plus the engine's fixed-width format, with 7 and 3 passed through, keeps the
// values column-aligned in the edit fields.
QString Aligned(double v) { return Q(" " + engine::EngFormatAligned(7, 3, v)); }

// Whatever EngParse returns is clamped into [lo, hi], so typing a value above hi stores hi.
double Parsed(const QLineEdit* edit, double lo, double hi) {
  return engine::ClampD(engine::EngParse(edit->text().toStdString()), lo, hi);
}

using engine::kPi;

}  // namespace

// ---- insert position ----

TPositionDlg::TPositionDlg(QWidget* parent, const Ladder& ladder) : QDialog(parent) {
  setObjectName(QStringLiteral("TPositionDlg"));
  setWindowTitle(QStringLiteral("Question"));
  auto* column = new QVBoxLayout(this);
  auto* text = new QLabel(QStringLiteral("What should be the position for the new block?"), this);
  text->setToolTip(QStringLiteral("1 means after generator"));
  column->addWidget(text);
  auto* row = new QHBoxLayout;
  spin_ = new QSpinBox(this);
  spin_->setObjectName(QStringLiteral("PositionEingabe"));
  // The upper bound is at least 1, so an empty ladder still offers position 1; a ladder with count
  // 4 offers 1 to 4.
  spin_->setRange(1, std::max(1, ladder.count));
  spin_->setToolTip(QStringLiteral("1 means after generator"));
  where_ = new QLabel(this);
  where_->setObjectName(QStringLiteral("PositionText"));
  where_->setMinimumWidth(330);
  row->addWidget(spin_);
  row->addWidget(where_, 1);
  column->addLayout(row);
  // The lambda outlives the constructor, so it captures its own copy of the ladder rather than the
  // caller's reference.
  const Ladder copy = ladder;
  auto describe = [this, copy](int p) { where_->setText(Q(InsertPositionText(copy, p))); };
  connect(spin_, &QSpinBox::valueChanged, this, describe);
  // Fills the label for the starting value 1 by hand, because valueChanged fires only when the
  // value changes.
  describe(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

// Returns 0 whenever the dialog was cancelled or has not been accepted, so callers can test for 0.
int TPositionDlg::position() const { return result() == QDialog::Accepted ? spin_->value() : 0; }

// ---- information ----

TInfoDlg::TInfoDlg(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TInfoDlg"));
  setWindowTitle(QStringLiteral("Information"));
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setObjectName(QStringLiteral("InfoGrid"));
  column->addLayout(grid);
  const QStringList names = {"k", "mu1", "mu2", "U", "uFom", "Zin", "rin", "Zout", "Gav", "GavLoad",
                             "ZGopt", "ZLopt", "RL", "VSWR"};
  int i = 0;
  for (const QString& n : names) {
    auto* label = new QLabel(this);
    label->setObjectName(n + QStringLiteral("Ausgabe"));
    label->setMinimumWidth(230);
    // Two labels per row: the 14 names fill rows 0 to 6, with k and mu1 on row 0 and mu2 and U on
    // row 1.
    grid->addWidget(label, i / 2, i % 2);
    ++i;
  }
  table_ = new QTableWidget(1, 9, this);
  table_->setObjectName(QStringLiteral("SParameterTable"));
  table_->setHorizontalHeaderLabels({"f/Hz", "|S11|", "phi11", "|S21|", "phi21", "|S12|", "phi12", "|S22|", "phi22"});
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The height fits the header plus one data row with 4 pixels to spare, because Fill writes only
  // row 0.
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + table_->rowHeight(0) + 4);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  column->addWidget(table_);
  table_->setMinimumWidth(620);
}

void TInfoDlg::Fill(const LadderReadouts& r, const LadderResult& result, double f) {
  auto set = [this](const char* name, const std::string& text, const std::string& hint = {}) {
    // Labels are found by the same name-plus-suffix rule the constructor used, so every name
    // passed to set must be one of the 14 built there.
    auto* l = findChild<QLabel*>(QString::fromLatin1(name) + QStringLiteral("Ausgabe"));
    l->setText(Q(text));
    l->setToolTip(Q(hint));
  };
  set("k", r.k);
  set("mu1", r.mu1.text, r.mu1.hint);
  set("mu2", r.mu2.text, r.mu2.hint);
  set("U", r.u);
  set("uFom", r.uFom);
  set("Zin", r.zin);
  set("rin", r.rin);
  set("Zout", r.zout);
  set("Gav", r.gav);
  set("GavLoad", r.gavLoad);
  set("ZGopt", r.zgopt);
  set("ZLopt", r.zlopt);
  set("RL", r.outputReturnLoss);
  set("VSWR", r.reflection.vswr);
  // The order S11, S21, S12, S22 matches the header pairs. Entry k lands in columns 1+2k and 2+2k,
  // so S21 fills columns 3 and 4.
  const engine::Complex s[4] = {result.S.S11, result.S.S21, result.S.S12, result.S.S22};
  // Column 0 holds the frequency f the readouts were taken at.
  table_->setItem(0, 0, new QTableWidgetItem(Q(engine::EngFormat(3, f))));
  for (int k = 0; k < 4; ++k) {
    const engine::Complex p = engine::CToPolar(engine::CToCartesian(s[k]));
    table_->setItem(0, 1 + 2 * k, new QTableWidgetItem(Q(engine::FixedFormat(3, engine::CMag(p)))));
    table_->setItem(0, 2 + 2 * k, new QTableWidgetItem(Q(engine::FixedFormat(1, SignedAngle(p)) + "°")));
  }
}

QString TInfoDlg::text(const QString& objectName) const {
  auto* l = findChild<QLabel*>(objectName);
  return l ? l->text() : QString();
}

// ---- chart options ----

ChartOptionsPanel::ChartOptionsPanel(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  // Builds one group of check boxes. The count comes from the boxes array, so items, and hints
  // when given, must hold at least that many entries.
  auto list = [&](const QString& title, auto& boxes, const auto& items, const char* const* hints) {
    auto* group = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(group);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      boxes[k] = new QCheckBox(QString::fromUtf8(items[k]), group);
      if (hints) {
        boxes[k]->setToolTip(QString::fromUtf8(hints[k]));
        // Every box with a hint gets this same status tip.
        boxes[k]->setStatusTip(QStringLiteral("Loss due to mismatch"));
      }
      column->addWidget(boxes[k]);
    }
    column->addStretch();
    row->addWidget(group);
  };
  list(QStringLiteral("Q circles"), q_, kQCircleItems, nullptr);
  list(QStringLiteral("VSWR circles"), vswr_, kVswrCircleItems, kVswrCircleHints.data());
  list(QStringLiteral("Return loss circles"), rl_, kRlCircleItems, kRlCircleHints.data());
  auto* group = new QGroupBox(QStringLiteral("Traces"), this);
  auto* column = new QVBoxLayout(group);
  connection_ = new QCheckBox(QStringLiteral("with connection lines"), group);
  blockLines_ = new QCheckBox(QStringLiteral("Lines for S-blocks + transistors"), group);
  labelsFile_ = new QCheckBox(QStringLiteral("Labels for S-Parameters"), group);
  labelsZ_ = new QCheckBox(QStringLiteral("Labels for Impedances"), group);
  lastOnly_ = new QCheckBox(QStringLiteral("Output only for last impedance"), group);
  for (QCheckBox* b : {connection_, blockLines_, labelsFile_, labelsZ_, lastOnly_}) column->addWidget(b);
  column->addStretch();
  row->addWidget(group);
}

void ChartOptionsPanel::Show(const ChartOptions& o) {
  // Show and Take walk the same arrays by index, so box k always maps to option k.
  for (std::size_t k = 0; k < q_.size(); ++k) q_[k]->setChecked(o.qCircles[k]);
  for (std::size_t k = 0; k < vswr_.size(); ++k) vswr_[k]->setChecked(o.vswrCircles[k]);
  for (std::size_t k = 0; k < rl_.size(); ++k) rl_[k]->setChecked(o.rlCircles[k]);
  connection_->setChecked(o.connectionLines);
  blockLines_->setChecked(o.blockLines);
  labelsFile_->setChecked(o.labelsFilePoints);
  labelsZ_->setChecked(o.labelsImpedances);
  lastOnly_->setChecked(o.lastOnly);
}

// Takes the options by value and overwrites only what the panel shows, so other fields pass
// through unchanged.
ChartOptions ChartOptionsPanel::Take(ChartOptions o) const {
  for (std::size_t k = 0; k < q_.size(); ++k) o.qCircles[k] = q_[k]->isChecked();
  for (std::size_t k = 0; k < vswr_.size(); ++k) o.vswrCircles[k] = vswr_[k]->isChecked();
  for (std::size_t k = 0; k < rl_.size(); ++k) o.rlCircles[k] = rl_[k]->isChecked();
  o.connectionLines = connection_->isChecked();
  o.blockLines = blockLines_->isChecked();
  o.labelsFilePoints = labelsFile_->isChecked();
  o.labelsImpedances = labelsZ_->isChecked();
  o.lastOnly = lastOnly_->isChecked();
  return o;
}

TChartSettingsDlg::TChartSettingsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TChartSettingsDlg"));
  setWindowTitle(QStringLiteral("Settings"));
  auto* column = new QVBoxLayout(this);
  panel_ = new ChartOptionsPanel(this);
  column->addWidget(panel_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

bool TChartSettingsDlg::Edit(ChartOptions& options) {
  // The panel is loaded before exec so it opens at the current options.
  panel_->Show(options);
  // options is written only when OK closes the dialog; Cancel leaves it as it was.
  if (exec() != QDialog::Accepted) return false;
  options = panel_->Take(options);
  return true;
}

// ---- options ----

TOptionsDlg::TOptionsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TOptionsDlg"));
  setWindowTitle(QStringLiteral("Options"));
  auto* column = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  panel_ = new ChartOptionsPanel(tabs);
  tabs->addTab(panel_, QStringLiteral("Graphics"));
  auto* circuit = new QWidget(tabs);
  auto* form = new QFormLayout(circuit);
  auto field = [&](const QString& name, const QString& caption, const QString& hint) {
    auto* e = new QLineEdit(circuit);
    // Names get the suffix so field() can find them later by the bare name.
    e->setObjectName(name + QStringLiteral("Eingabe"));
    e->setToolTip(hint);
    e->setFixedWidth(110);
    form->addRow(caption, e);
    return e;
  };
  ereff_ = field(QStringLiteral("ereff"), QStringLiteral("εr eff (for lines)"), QStringLiteral("1 to 100"));
  beta_ = field(QStringLiteral("Beta"), QStringLiteral("ßDC"), QStringLiteral("DC current gain, 1 to 1e10"));
  vaf_ = field(QStringLiteral("VAF"), QStringLiteral("VAF / V"), QStringLiteral("Early voltage, 1 to 100k V"));
  tabs->addTab(circuit, QStringLiteral("Circuit"));
  tolerances_ = new TolerancePanel(tabs);
  tabs->addTab(tolerances_, QStringLiteral("Tolerances for MC Analysis"));
  column->addWidget(tabs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

// Looks up an edit by the same name-plus-suffix rule the constructor's lambda applied; returns
// null for an unknown name.
QLineEdit* TOptionsDlg::field(const QString& name) const { return findChild<QLineEdit*>(name + QStringLiteral("Eingabe")); }

bool TOptionsDlg::Edit(ChartOptions& options, CircuitConstants& c, ToleranceSettings& tolerances) {
  panel_->Show(options);
  tolerances_->Show(tolerances);
  ereff_->setText(Aligned(c.ereff));
  beta_->setText(Aligned(c.Beta));
  vaf_->setText(Aligned(c.VAF));
  // On Cancel nothing is written back. On OK each constant is parsed and clamped, with ereff and
  // Beta limited to 1 or more.
  if (exec() != QDialog::Accepted) return false;
  options = panel_->Take(options);
  c.ereff = Parsed(ereff_, 1, kDialogEreffMax);
  c.Beta = Parsed(beta_, 1, kDialogBetaMax);
  c.VAF = Parsed(vaf_, kDialogVafMin, kDialogVafMax);
  // The tolerance panel supplies a complete ToleranceSettings and replaces the caller's.
  tolerances = tolerances_->Take();
  return true;
}

// ---- equivalent circuit ----

TFeedbackDlg::TFeedbackDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFeedbackDlg"));
  setWindowTitle(QStringLiteral("Feedback"));
  auto* row = new QHBoxLayout;
  auto* left = new QGroupBox(QStringLiteral("Define Feedback"), this);
  auto* right = new QGroupBox(QStringLiteral("Define Series Resistance, etc."), this);
  auto* lf = new QFormLayout(left);
  auto* rf = new QFormLayout(right);
  struct Field {
    QFormLayout* form;
    const char* name;
    const char* caption;
    const char* hint;
  } fields[12] = {
      {lf, "Rs", "Series Resistance Rs", ""},   {lf, "Ls", "Seris Inductance Ls", ""},
      {lf, "Cs", "Series Capacitance Cs", ""},  {lf, "Rp", "Parallel Resistance Rp", ""},
      {lf, "Lp", "Parallel Inductance Lp", ""}, {lf, "Cp", "Parallel Capacitance Cp", ""},
      {rf, "Rb", "Rbb´", "Base or gate resistance"}, {rf, "Re", "Ree´", "Emitter or source resistance"},
      {rf, "Rc", "Rcc´", "Collector or drain resistance"}, {rf, "Lb", "Lb", ""},
      {rf, "Le", "Le", ""}, {rf, "Lc", "Lc", ""},
  };
  lf->addRow(new QLabel(QStringLiteral("Shunt Feedback :"), left));
  for (int k = 0; k < 12; ++k) {
    // The first three fields (Rs, Ls, Cs) sit under the first heading; k == 3 inserts the second
    // heading before Rp, Lp and Cp.
    if (k == 3) lf->addRow(new QLabel(QStringLiteral("Series Feedback :"), left));
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromUtf8(fields[k].name) + QStringLiteral("Eingabe"));
    e->setToolTip(QString::fromUtf8(fields[k].hint));
    e->setFixedWidth(100);
    fields[k].form->addRow(QString::fromUtf8(fields[k].caption), e);
    // fields_ keeps the order of the table above, and Show and Take index their own arrays in that
    // same order, so all three must change together.
    fields_[static_cast<std::size_t>(k)] = e;
  }
  fmax_ = new QLabel(this);
  fmax_->setObjectName(QStringLiteral("fmaxAusgabe"));
  fmax_->setToolTip(QStringLiteral("Maximum oscillation frequency"));
  rf->addRow(QStringLiteral("fmax"), fmax_);
  row->addWidget(left);
  row->addWidget(right);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  table_ = new QTableWidget(4, 3, this);
  table_->setObjectName(QStringLiteral("FeedbackTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("f/Hz"), QStringLiteral("|Yfb|/S"), QStringLiteral("|ZE|/Ohms")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The height fits the header plus the four data rows that Show fills.
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + 4 * table_->rowHeight(0) + 4);
  column->addWidget(table_);
  equivalents_ = new QLabel(this);
  equivalents_->setObjectName(QStringLiteral("EntsprichtLabel"));
  column->addWidget(equivalents_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // OK emits the edited values and only hides the dialog, so it can be reused. Cancel hides it
  // without emitting.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    emit accepted(Take());
    hide();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  column->addWidget(buttons);
}

void TFeedbackDlg::Show(const TransistorValues& t, double f) {
  // The shown values are kept so Take can return the values the dialog does not edit, such as fT
  // and Cr, unchanged.
  shown_ = t;
  const double v[12] = {t.Rs, t.Ls, t.Cs, t.Rp, t.Lp, t.Cp, t.Rb, t.Re, t.Rc, t.Lb, t.Le, t.Lc};
  for (std::size_t k = 0; k < 12; ++k) fields_[k]->setText(Aligned(v[k]));
  // fmax is computed from the shown values as sqrt(fT / (8π (Rb + Re) Cr)) and printed with two
  // digits and "Hz".
  fmax_->setText(Q(engine::EngFormat(2, std::sqrt(t.fT / (8 * kPi * (t.Rb + t.Re) * t.Cr))) + "Hz"));
  const auto points = FeedbackTable(t, f);
  // Only the first four points of FeedbackTable are shown, one per table row.
  for (int k = 0; k < 4; ++k) {
    const FeedbackPoint& p = points[static_cast<std::size_t>(k)];
    table_->setItem(k, 0, new QTableWidgetItem(Q(engine::EngFormat(1, p.f))));
    table_->setItem(k, 1, new QTableWidgetItem(Q(engine::EngFormat(2, p.admittance))));
    table_->setItem(k, 2, new QTableWidgetItem(Q(engine::EngFormat(2, p.impedance))));
  }
  const auto polar = engine::ComplexTextForm::Polar;
  equivalents_->setText(Q("entspricht Y=" + engine::CText(ShuntFeedbackAdmittance(t, f), 2, "S", polar) +
                          "    entspricht Z=" + engine::CText(SeriesFeedbackImpedance(t, f), 2, "Ohms", polar)));
  // Uses show and raise rather than exec: the call returns at once and brings an already open
  // dialog to the front.
  show();
  raise();
}

TransistorValues TFeedbackDlg::Take() const {
  // Starts from the shown values so that fields without an edit keep theirs.
  TransistorValues t = shown_;
  const auto R = kEquivalentResistanceRange, L = kEquivalentInductanceRange, C = kEquivalentCapacitanceRange;
  double* targets[12] = {&t.Rs, &t.Ls, &t.Cs, &t.Rp, &t.Lp, &t.Cp, &t.Rb, &t.Re, &t.Rc, &t.Lb, &t.Le, &t.Lc};
  // Each entry picks the resistance, inductance or capacitance range for the field at the same
  // index; Rb, Re and Rc use the resistance range.
  const engine::Range ranges[12] = {R, L, C, R, L, C, R, R, R, L, L, L};
  for (std::size_t k = 0; k < 12; ++k) *targets[k] = Parsed(fields_[k], ranges[k].lo, ranges[k].hi);
  return t;
}

// ---- help ----

QDialog* MakeDetailedHelp(QWidget* parent) {
  // The dialog is returned hidden, and OK only hides it, so the caller can show the same dialog
  // again.
  auto* dlg = new QDialog(parent);
  dlg->setObjectName(QStringLiteral("DetailedHelp"));
  dlg->setWindowTitle(QStringLiteral("Smith Diagram & Mixed Series/Parallel Connections - Help"));
  auto* column = new QVBoxLayout(dlg);
  auto* browser = new QTextBrowser(dlg);
  browser->setObjectName(QStringLiteral("HelpBrowser"));
  browser->setHtml(QStringLiteral(
      "<h2>Smith chart ladder designer</h2>"
      "<p>The program has two pages.</p>"
      "<h3>Series/Parallel Connections</h3>"
      "<p>Enter an impedance as Z, as Y or as reflection coefficient. The page shows its other forms, the "
      "equivalent series and parallel circuits with their element values (grey: the value means the other "
      "kind of reactance), VSWR, return loss, Q, loss tangent, power factor, the powers for the given voltage "
      "or current and the two L-sections that match it to Zo. A load with a real part of zero or below cannot "
      "be matched by a lossless L-section.</p>"
      "<h3>Smith Diagram</h3>"
      "<p>Build a ladder of up to ten elements between the generator and the load Zo: choose kind and "
      "connection, type the values and press <b>Append</b> at the end of the ladder (the red frame around the "
      "load). Click an element in the circuit strip to edit it; every keystroke recalculates the chart, the "
      "node table and the gains. <b>Insert</b> puts the inputs at a position you choose. The buttons C, X, O "
      "and I copy, cut, overwrite and insert through the internal buffer. <b>Delete</b> removes the actual, "
      "the last or all blocks; Delete Undo brings them back. <b>Interchange</b> exchanges input and output.</p>"
      "<p>The generator is the resistance RG, the impedance of the first page, or a loaded S-parameter file.</p>"
      "<p>Keys: Up and Down step field 1, Plus and Minus move the position.</p>"));
  browser->setMinimumSize(520, 420);
  column->addWidget(browser);
  auto* ok = new QPushButton(QStringLiteral("OK"), dlg);
  QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::hide);
  column->addWidget(ok, 0, Qt::AlignRight);
  return dlg;
}

// Hint lines for the impedance page, returned in display order.
QStringList FirstPageHelpLines() {
  return {QStringLiteral("Enter Z, Y or the reflection coefficient; every other field follows at once."),
          QStringLiteral("The up/down buttons multiply or divide by the sweep factor."),
          QStringLiteral("Grey element values mean the other kind of reactance (a negative C is an L)."),
          QStringLiteral("Load Z takes an impedance of the Smith diagram page (menu Impedance).")};
}

// Hint lines for the ladder page, returned in display order.
QStringList SecondPageHelpLines() {
  return {QStringLiteral("Choose the element and its connection, enter the values and press Append."),
          QStringLiteral("Click into the circuit strip to select an element; Jump to the end returns to the load."),
          QStringLiteral("C copies, X cuts, O overwrites and I inserts with the internal buffer."),
          QStringLiteral("The chart shows one locus per element; the node table lists every node.")};
}

QStringList VswrTableLines() {
  QStringList lines = {QStringLiteral("VSWR      |r|       RL/dB    mismatch loss/dB")};
  for (const double s : {1.05, 1.1, 1.2, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0}) {
    // The reflection magnitude comes from VSWR, then return loss is -20 log10 r and mismatch loss
    // is -10 log10(1 - r²). For VSWR 2, r is 0.3333, return loss 9.54 dB and mismatch loss 0.512
    // dB.
    const double r = (s - 1) / (s + 1);
    // Left-justified fixed widths line the numbers up under the header row of the first line.
    lines << QString::asprintf("%-9.2f %-9.4f %-8.2f %.3f", s, r, -20 * std::log10(r), -10 * std::log10(1 - r * r));
  }
  return lines;
}

}  // namespace gammaplot
