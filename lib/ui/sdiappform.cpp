/*
 * Builds the main window shared by the calculator programs: a panel of speed buttons, a body of
 * notebook pages holding grid rows, an OK/Abort/Help row, menus and a status panel. Input rows
 * bind an edit to a double. Typing parses and clamps the text, and the spin buttons step the value
 * by the sweep factor; both store the value and call recalculate() with the row's trigger. Output
 * rows only display what the program writes through showText(). startUp() must run after all pages
 * and rows are added. It reads the ini file once, runs the first calculation and fixes the window
 * size; closing writes the ini values back.
 */
#include "ui/sdiappform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "ui/aboutbox.h"
#include "ui/fieldtext.h"
#include "ui/hilfebox.h"
#include "ui/hint.h"
#include "ui/hinttiming.h"
#include "ui/launcher.h"
#include "ui/spinbutton.h"
#include "ui/sweepdlg.h"

namespace ui {

namespace {

// Input edits are tinted and output edits grey, so the user can see which fields take typing.
const QString kInputStyle = QStringLiteral("QLineEdit { background: rgb(255, 255, 232); }");
const QString kOutputStyle = QStringLiteral("QLineEdit { background: rgb(192, 192, 192); }");
// toggleStayInFront swaps between these two hints.
const QString kStayInFrontOff = QStringLiteral("Keep this window in front of all others");
const QString kStayInFrontOn = QStringLiteral("Window is kept in front; choose again to release it");

// Edits are sized to the sample text " -888.888m" plus 14 pixels, in the edit's own font.
int EditWidth(const QWidget* widget) {
  return widget->fontMetrics().horizontalAdvance(QStringLiteral(" -888.888m")) + 14;
}

// An ini value must at least begin like a number; EngParse alone would read
// "abc" as 0 atto.
int NextRow(QGridLayout* grid, int row) { return row >= 0 ? row : grid->rowCount(); }

}  // namespace

// The constructor leaves the pages empty; the derived program adds pages and rows, then calls
// startUp().
TSDIAppForm::TSDIAppForm(AppInfo info, QWidget* parent)
    : QMainWindow(parent), info_(std::move(info)) {
  setObjectName(QStringLiteral("SDIAppForm"));
  setWindowTitle(info_.caption);
  // Fixed border, system menu and minimise box; no maximise and no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // Hint timing applies to the whole application; the first call installs the style and event
  // filter, and later calls only change the times.
  ApplyHintTiming(info_.hintPauseMs, info_.hintShowMs);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ClientArea"));
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(6, 2, 6, 6);
  setCentralWidget(central);

  // Top to bottom: speed panel, then body_ (where addPage puts the notebook), then the button row.
  createSpeedPanel(column);
  body_ = new QVBoxLayout;
  column->addLayout(body_);
  createButtons(column);
  createMenus();

  // Status tips set through setHint appear in this panel while the mouse is over a control.
  statusPanel_ = statusBar();
  statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
  statusPanel_->setSizeGripEnabled(false);

  // The help box is made once and only shown or hidden later, so it keeps its place between uses.
  helpBox_ = new THilfeBox(this, info_.helpTitle, info_.helpLines);
  sweepDlg_ = new TSweepDlg(this);
}

TSDIAppForm::~TSDIAppForm() = default;

// The ini file name is the program stem plus ".ini"; engine::ConfigFilePath gives the full path.
QString TSDIAppForm::iniPath() const {
  return QString::fromStdString(engine::ConfigFilePath((info_.stem + ".ini").toStdString()));
}

// Builds the speed buttons from a table; a null command makes the button close the window.
void TSDIAppForm::createSpeedPanel(QVBoxLayout* column) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("SpeedPanel"));
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  struct Button {
    const char* name;
    QStyle::StandardPixmap icon;
    QString hint;
    // A member function called on this window when the button is clicked.
    void (TSDIAppForm::*command)();
  };
  const Button buttons[] = {
      {"SpeedButtonBeenden", QStyle::SP_DialogCloseButton, QStringLiteral("Exit"), nullptr},
      {"SpeedButtonBerechnen", QStyle::SP_BrowserReload, QStringLiteral("Make calculations"),
       &TSDIAppForm::calculateAll},
      {"SpeedButtonProgramm", QStyle::SP_MediaPlay, QStringLiteral("Call another program"),
       &TSDIAppForm::executeProgram},
      {"SpeedButtonSweep", QStyle::SP_ArrowUp, QStringLiteral("Modify sweep factor"),
       &TSDIAppForm::editSweepFactor},
      {"SpeedButtonKopieren", QStyle::SP_FileDialogContentsView,
       QStringLiteral("&Copy window contents to clipboard "), &TSDIAppForm::copyWindowToClipboard},
  };
  for (const Button& b : buttons) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setIcon(style()->standardIcon(b.icon));
    button->setAutoRaise(true);
    // With no focus, a click leaves the keyboard focus in the edit that had it, so undoFocusedEdit
    // still finds it.
    button->setFocusPolicy(Qt::NoFocus);
    setHint(button, b.hint);
    // A null command connects to close(), which goes through closeEvent and so writes the ini
    // file.
    if (b.command) {
      connect(button, &QToolButton::clicked, this, b.command);
    } else {
      connect(button, &QToolButton::clicked, this, &QWidget::close);
    }
    row->addWidget(button);
  }
  row->addStretch();
  column->addWidget(panel);
}

// Searches all descendants by object name; returns null when no button has that name.
QToolButton* TSDIAppForm::speedButton(const QString& objectName) const {
  return findChild<QToolButton*>(objectName);
}

// An empty shortcut or hint is left unset, so the action keeps Qt's defaults for them.
QAction* TSDIAppForm::addMenuItem(QMenu* menu, const QString& objectName, const QString& caption,
                                  const QString& hint, const QKeySequence& shortcut) {
  auto* action = menu->addAction(caption);
  action->setObjectName(objectName);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  if (!hint.isEmpty()) setHint(action, hint);
  return action;
}

void TSDIAppForm::createMenus() {
  fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
  fileMenu_->setObjectName(QStringLiteral("Datei1"));
  // printAction_ is kept so updatePrintHint can name the current printer in its hint.
  printAction_ = addMenuItem(fileMenu_, "Drucken1", "&Print");
  connect(printAction_, &QAction::triggered, this, &TSDIAppForm::printWindow);
  connect(addMenuItem(fileMenu_, "Druckereinrichtung1", "Printer &Setup", "Select a printer"),
          &QAction::triggered, this, &TSDIAppForm::printerSetup);
  fileMenu_->addSeparator();
  exitAction_ = addMenuItem(fileMenu_, "Beenden1", "&Exit", "Exit program", QKeySequence("Alt+X"));
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);

  editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  editMenu_->setObjectName(QStringLiteral("Bearbeiten1"));
  connect(addMenuItem(editMenu_, "Berechnen1", "&Calculate", "Make calculations"), &QAction::triggered,
          this, &TSDIAppForm::calculateAll);
  connect(addMenuItem(editMenu_, "Rueckgaengig1", "&Undo", "Undo the last change of the input field",
                      QKeySequence("Ctrl+Z")),
          &QAction::triggered, this, &TSDIAppForm::undoFocusedEdit);

  optionsMenu_ = menuBar()->addMenu(QStringLiteral("&Options"));
  optionsMenu_->setObjectName(QStringLiteral("Optionen1"));
  sweepAction_ = addMenuItem(optionsMenu_, "Sweepfaktor1", "&Sweep Factor", "Modify sweep factor",
                             QKeySequence("Ctrl+S"));
  connect(sweepAction_, &QAction::triggered, this, &TSDIAppForm::editSweepFactor);

  toolsMenu_ = menuBar()->addMenu(QStringLiteral("&Tools"));
  toolsMenu_->setObjectName(QStringLiteral("Extras1"));
  connect(addMenuItem(toolsMenu_, "Ausfuehren1", "&Execute", "Call another program"), &QAction::triggered,
          this, &TSDIAppForm::executeProgram);
  connect(addMenuItem(toolsMenu_, "Zwischenablage1", "&Clipboard", "Show the clipboard"),
          &QAction::triggered, this, [this] { StartDesktopTool(this, QStringLiteral("clipbrd.exe")); });
  connect(addMenuItem(toolsMenu_, "Rechner1", "&Calculator", "Start the calculator"), &QAction::triggered,
          this, [this] { StartDesktopTool(this, QStringLiteral("calc.exe")); });
  // The separator appears only when the program defines launch items.
  if (!info_.launchItems.empty()) toolsMenu_->addSeparator();
  for (const LaunchItem& item : info_.launchItems) {
    auto* action = addMenuItem(toolsMenu_, item.objectName, item.caption,
                               QStringLiteral("Start ") + item.program);
    // Each lambda holds its own copy of the item, so the loop variable going out of scope does not
    // matter.
    connect(action, &QAction::triggered, this,
            [this, item] { StartSiblingProgram(this, item.program, item.arguments); });
  }

  helpMenu_ = menuBar()->addMenu(QStringLiteral("&Help"));
  helpMenu_->setObjectName(QStringLiteral("Hilfe2"));
  connect(addMenuItem(helpMenu_, "Hilfe1", "&Help", "Further program help", QKeySequence(Qt::Key_F1)),
          &QAction::triggered, this, &TSDIAppForm::showHelpBox);
  // Checkable, so the menu shows whether the window is kept in front; toggleStayInFront keeps the
  // check mark in step with the window flag.
  stayInFrontAction_ = addMenuItem(helpMenu_, "Immervorn1", "Stay in &front", kStayInFrontOff);
  stayInFrontAction_->setCheckable(true);
  connect(stayInFrontAction_, &QAction::triggered, this, &TSDIAppForm::toggleStayInFront);
  connect(addMenuItem(helpMenu_, "Info1", "&Info...", "Program information"), &QAction::triggered, this,
          &TSDIAppForm::showInfoBox);
}

// OK recalculates everything; Abort closes like Exit; Help shows the help box.
void TSDIAppForm::createButtons(QVBoxLayout* column) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  setHint(okButton_, QStringLiteral("For calculations"));
  connect(okButton_, &QPushButton::clicked, this, &TSDIAppForm::calculateAll);
  auto* abort =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("AbbruchBtn"));
  setHint(abort, QStringLiteral("Exit program"));
  connect(abort, &QPushButton::clicked, this, &QWidget::close);
  auto* help = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Help"), this);
  help->setObjectName(QStringLiteral("HilfeBtn"));
  setHint(help, QStringLiteral("Further program help"));
  connect(help, &QPushButton::clicked, this, &TSDIAppForm::showHelpBox);
  for (QPushButton* b : {okButton_, abort, help}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  row->addStretch();
  column->addLayout(row);
}

// The first call creates the notebook and, under it, the tab bar that switches pages. Every call
// adds one page named after its position: the third page is "Page3".
QWidget* TSDIAppForm::addPage(const QString& tabCaption) {
  if (!notebook_) {
    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName(QStringLiteral("Notebook1"));
    tabSet_ = new QTabBar(this);
    tabSet_->setObjectName(QStringLiteral("TabSet1"));
    tabSet_->setShape(QTabBar::RoundedSouth);  // the tab set sits under the notebook
    tabSet_->setDrawBase(false);
    tabSet_->setExpanding(false);
    body_->addWidget(notebook_);
    body_->addWidget(tabSet_);
    // The tab bar drives the notebook: a tab change shows the matching page and reports its index
    // through pageChanged.
    connect(tabSet_, &QTabBar::currentChanged, this, [this](int index) {
      notebook_->setCurrentIndex(index);
      emit pageChanged(index);
    });
  }
  auto* page = new QWidget(notebook_);
  page->setObjectName(QStringLiteral("Page%1").arg(notebook_->count() + 1));
  // The grid keeps its natural size at the top left; pages of other sizes
  // in the notebook only add free space to the right and below.
  auto* column = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  auto* layout = new QGridLayout;
  layout->setObjectName(QStringLiteral("PageGrid"));
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(3);
  // Column 3 holds spin buttons; its minimum width also leaves room when a row has none.
  layout->setColumnMinimumWidth(3, 30);  // spin buttons, and a gap before pictures
  row->addLayout(layout);
  row->addStretch();
  column->addLayout(row);
  column->addStretch();
  notebook_->addWidget(page);
  tabSet_->addTab(tabCaption);
  // A single page shows no tabs; the bar appears once a second page exists.
  tabSet_->setVisible(notebook_->count() > 1);
  return page;
}

// Finds the grid that addPage put in the page; a page not made by addPage gives null.
QGridLayout* TSDIAppForm::grid(QWidget* page) {
  return page->findChild<QGridLayout*>(QStringLiteral("PageGrid"));
}

// A form without pages reports page 0.
int TSDIAppForm::currentPage() const { return tabSet_ ? tabSet_->currentIndex() : 0; }

void TSDIAppForm::setCurrentPage(int index) {
  if (tabSet_) tabSet_->setCurrentIndex(index);
}

// Lays out one input row: caption in column 0, edit in column 1, unit in column 2 and spin button
// in column 3. A negative row appends below the grid's current rows. typed runs on each user edit,
// and stepped(true/false) runs on each spin click.
QLineEdit* TSDIAppForm::addRow(QWidget* page, const QString& name, const RowText& text, bool spin, int row,
                                std::function<void()> typed, std::function<void(bool)> stepped) {
  QGridLayout* g = grid(page);
  row = NextRow(g, row);
  auto* caption = new QLabel(text.caption, page);
  caption->setObjectName(name + QStringLiteral("Label"));
  auto* edit = new QLineEdit(page);
  edit->setObjectName(name + QStringLiteral("Eingabe"));
  edit->setStyleSheet(kInputStyle);
  edit->setFixedWidth(EditWidth(edit));
  if (!text.hint.isEmpty()) {
    setHint(caption, text.hint);
    setHint(edit, text.hint);
  }
  g->addWidget(caption, row, 0);
  g->addWidget(edit, row, 1);
  if (!text.unit.isEmpty()) {
    auto* unit = new QLabel(text.unit, page);
    unit->setObjectName(name + QStringLiteral("Einheit"));
    g->addWidget(unit, row, 2);
  }
  // textEdited fires only for the user's own changes (typing, paste, undo),
  // never for setText: program-written text cannot re-enter the calculation.
  connect(edit, &QLineEdit::textEdited, this, std::move(typed));
  if (spin) {
    auto* spinButton = new TSpinButton(page);
    spinButton->setObjectName(QStringLiteral("SpinButton") + name);
    // The hint goes on the spin button and on both of its halves, so hovering either half shows
    // it.
    setHint(spinButton, text.spinHint);
    setHint(spinButton->upButton(), text.spinHint);
    setHint(spinButton->downButton(), text.spinHint);
    g->addWidget(spinButton, row, 3);
    // Both lambdas hold their own copy of stepped.
    connect(spinButton, &TSpinButton::upClicked, this, [stepped] { stepped(true); });
    connect(spinButton, &TSpinButton::downClicked, this, [stepped] { stepped(false); });
  }
  return edit;
}

// Rows without a format show values as a space plus EngFormatAligned(7, 3, value). Each Binding
// lives on the heap in bindings_, so the pointer b that the lambdas capture stays valid as the
// vector grows.
QLineEdit* TSDIAppForm::addInput(QWidget* page, InputSpec rowSpec, int row) {
  if (!rowSpec.format) {
    rowSpec.format = [](double v) { return " " + engine::EngFormatAligned(7, 3, v); };
  }
  auto binding = std::make_unique<Binding>();
  binding->rowSpec = std::move(rowSpec);
  Binding* b = binding.get();
  bindings_.push_back(std::move(binding));
  const RowText text{b->rowSpec.caption, b->rowSpec.unit, b->rowSpec.hint, b->rowSpec.spinHint};
  b->edit = addRow(page, b->rowSpec.name, text, b->rowSpec.spin != Spin::None, row,
                   [this, b] { userEdited(*b); }, [this, b](bool up) { spinStep(*b, up); });
  return b->edit;
}

// Output rows get no signal connection: the program writes them through showText. Read-only with
// click focus, so their text can be selected and copied.
QLineEdit* TSDIAppForm::addOutput(QWidget* page, const OutputSpec& rowSpec, int row) {
  QGridLayout* g = grid(page);
  row = NextRow(g, row);
  auto* caption = new QLabel(rowSpec.caption, page);
  caption->setObjectName(rowSpec.name + QStringLiteral("Label"));
  auto* edit = new QLineEdit(page);
  edit->setObjectName(rowSpec.name + QStringLiteral("Ausgabe"));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);  // selectable for copying, skipped by Tab
  edit->setStyleSheet(kOutputStyle);
  edit->setFixedWidth(EditWidth(edit));
  if (!rowSpec.hint.isEmpty()) {
    setHint(caption, rowSpec.hint);
    setHint(edit, rowSpec.hint);
  }
  g->addWidget(caption, row, 0);
  g->addWidget(edit, row, 1);
  if (!rowSpec.unit.isEmpty()) {
    auto* unit = new QLabel(rowSpec.unit, page);
    unit->setObjectName(rowSpec.name + QStringLiteral("Einheit"));
    g->addWidget(unit, row, 2);
  }
  return edit;
}

// The text spans all four grid columns of its row.
QLabel* TSDIAppForm::addText(QWidget* page, const QString& objectName, const QString& text, int row) {
  QGridLayout* g = grid(page);
  auto* label = new QLabel(text, page);
  label->setObjectName(objectName);
  g->addWidget(label, NextRow(g, row), 0, 1, 4);
  return label;
}

// Parses the whole edit text in engineering notation, clamps it to [lo, hi], stores it in the
// bound double and recalculates with the row's trigger. The edit keeps the text the user typed.
void TSDIAppForm::userEdited(Binding& b) {
  const double typed = engine::EngParse(b.edit->text().toStdString());
  // EngParse never yields NaN or infinity; the clamp keeps the formulas in range.
  *b.rowSpec.value = engine::ClampD(typed, b.rowSpec.lo, b.rowSpec.hi);
  recalculate(b.rowSpec.trigger);
}

// Linear rows step by linearStep × (factor − 1): with linearStep 10 and factor 1.05, 3 steps up to
// 3.5. Other rows step with engine::StepUp/StepDown. Frequency rows use the frequency factor; all
// others read *sweep_, so bindSweepFactor must have run before any spin click.
void TSDIAppForm::spinStep(Binding& b, bool up) {
  const double value = *b.rowSpec.value;
  const double factor = b.rowSpec.spin == Spin::FrequencySweep ? frequencySweepFactor() : *sweep_;
  double next = value;
  if (b.rowSpec.spin == Spin::Linear) {
    const double step = b.rowSpec.linearStep * (factor - 1);
    next = up ? value + step : value - step;
  } else {
    next = up ? engine::StepUp(value, factor) : engine::StepDown(value, factor);
  }
  // Clamped before it is stored: a coarse factor can step a value out of the
  // range its formulas are safe in (StepDown(10, 1.6) is 0).
  next = engine::ClampD(next, b.rowSpec.lo, b.rowSpec.hi);
  *b.rowSpec.value = next;
  // The stored value is formatted again, so the edit shows the clamped value.
  showText(b.edit, b.rowSpec.format(next));
  recalculate(b.rowSpec.trigger);
}

// Bound values are read by readIni and written by writeIni, so they must be bound before startUp.
void TSDIAppForm::bindIni(const QString& key, double* value, double lo, double hi) {
  iniBindings_.push_back({key, value, lo, hi});
}

// Stores the pointer and sets the start value; editSweepFactor and spinStep later read and write
// through it.
void TSDIAppForm::bindSweepFactor(double* value, double initial) {
  sweep_ = value;
  *sweep_ = initial;
}

// Replaces the sweep dialog with its two-factor form under the same caption; the old dialog is
// deleted first.
void TSDIAppForm::bindFrequencySweepFactor(double* value, double initial) {
  frequencySweep_ = value;
  *frequencySweep_ = initial;
  const QString caption = sweepDlg_->windowTitle();
  delete sweepDlg_;
  sweepDlg_ = new TSweepDlg(this, caption, true);
}

// Runs once. A load failure sets iniUnreadable_, which keeps writeIni from replacing the file.
// Bound values then come from the loaded entries, and the derived class reads its own keys last.
void TSDIAppForm::readIni() {
  if (iniRead_) return;
  iniRead_ = true;
  auto loaded = engine::LoadIniFile(iniPath().toStdString());
  iniUnreadable_ = !loaded.ok();
  ini_ = std::move(loaded.value);
  if (iniUnreadable_) {
    // Said now, not at exit: the file is left alone, so nothing typed in this
    // session will be kept.
    iniProblem_ = QString::fromStdString(loaded.status.message) +
                  QStringLiteral("\nThe built-in values are used; this session's values will not be saved.");
    QMessageBox::warning(this, info_.title, iniProblem_);
  }
  // A missing key leaves the built-in value.
  for (const IniBinding& b : iniBindings_) {
    const auto text = ini_.Value(kIniSection, b.key.toStdString());
    if (!text) continue;
    // An unreadable or non-finite entry keeps the built-in value.
    if (const auto number = engine::IniNumber(*text)) *b.value = engine::ClampD(*number, b.lo, b.hi);
  }
  readIniValues(ini_);
}

// Returns false when the file could not be read or the save fails. The bound values and the
// derived class's values are written into ini_, which still holds the loaded file, and the whole
// file is saved, so other entries read from it are written back.
bool TSDIAppForm::writeIni() {
  if (iniUnreadable_) return false;  // never replace a file we could not read
  for (const IniBinding& b : iniBindings_) {
    ini_.WriteString(kIniSection, b.key.toStdString(), engine::IniNumberText(*b.value));
  }
  writeIniValues(ini_);
  const engine::Status saved = engine::SaveIniFile(ini_, iniPath().toStdString());
  iniSaveFailed_ = !saved.ok;
  if (iniSaveFailed_) {
    iniProblem_ = QString::fromStdString(saved.message);
    QMessageBox::warning(this, info_.title, iniProblem_);
    return false;
  }
  return true;
}

namespace {

// Box layouts keep the size hint they last computed, and rows added to a
// grid nested in them do not clear it while the page is hidden. The first
// page is shown, and so laid out, the moment it joins the notebook, before
// any row is in it: without this its boxes would report the empty grid's
// size until the page is next shown, and the window would grow then.
void ForgetCachedSizes(QLayoutItem* item) {
  // Clears the cached size of this item and, recursively, of every item in its nested layouts.
  item->invalidate();
  if (QLayout* layout = item->layout()) {
    for (int i = 0; i < layout->count(); ++i) ForgetCachedSizes(layout->itemAt(i));
  }
}

}  // namespace

// Order matters: readIni first, so the first calculation uses the stored values. The size is fixed
// only after the outputs are filled and the cached page sizes are dropped. SetFixedSize plus
// setFixedSize keep the window from being resized, matching the fixed border set in the
// constructor.
void TSDIAppForm::startUp() {
  readIni();
  updatePrintHint();
  recalculate(0);
  if (notebook_) {
    for (int i = 0; i < notebook_->count(); ++i) ForgetCachedSizes(notebook_->widget(i)->layout());
  }
  centralWidget()->layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  setFixedSize(sizeHint());
}

// The close goes ahead even if writeIni fails; that failure has already been shown. The help box,
// a separate window, is hidden along with the main window.
void TSDIAppForm::closeEvent(QCloseEvent* event) {
  writeIni();
  helpBox_->hide();
  event->accept();
}

void TSDIAppForm::showText(QLineEdit* edit, const std::string& text) {
  // Cursor position 0 keeps the start of the text in view when it is longer than the edit.
  edit->setText(FittingText(*edit, text));
  edit->setCursorPosition(0);
}

// Does nothing when no edit has that object name.
void TSDIAppForm::showText(const QString& objectName, const std::string& text) {
  if (auto* edit = findChild<QLineEdit*>(objectName)) showText(edit, text);
}

void TSDIAppForm::setHint(QWidget* widget, const QString& hint) { SetHint(widget, hint); }

void TSDIAppForm::setHint(QAction* action, const QString& hint) { SetHint(action, hint); }

// Argument 0 asks for the full calculation; InputForm turns it into Trigger{}.
void TSDIAppForm::calculateAll() { recalculate(0); }

// Names the target in the Print hint: the PDF file when printing to one, otherwise the chosen
// printer, otherwise the system default. With none of them, the hint ends in "PDF file".
void TSDIAppForm::updatePrintHint() {
  QString name;
  if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat) {
    name = printer_->outputFileName();
  } else if (printer_) {
    name = printer_->printerName();
  } else {
    name = QPrinterInfo::defaultPrinterName();
  }
  if (name.isEmpty()) name = QStringLiteral("PDF file");
  setHint(printAction_, info_.printHintPrefix + name);
}

// An empty target means no printer was found, so there is nothing to name.
QString CannotPrintMessage(const QString& target) {
  return target.isEmpty() ? QStringLiteral("Cannot print: no printer is installed.")
                          : QStringLiteral("Cannot print to ") + target;
}

// Prints the window below the menu bar, scaled to fit the page with its aspect ratio kept. A
// 400×300 grab on a 4000×6000 page is drawn 4000×3000 at the page's top left, with painter
// coordinates in image pixels.
void TSDIAppForm::printWindowTo(QPrinter& printer) {
  const QImage image = grab(QRect(0, menuBar()->height(), width(), height() - menuBar()->height())).toImage();
  QPainter painter;
  if (!painter.begin(&printer)) {
    // Name what was tried; without a printer there is no name to give.
    const QString target =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
    QMessageBox::warning(this, info_.title, CannotPrintMessage(target));
    return;
  }
  const QRect page = painter.viewport();
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(image.rect());
  painter.drawImage(0, 0, image);
  painter.end();
}

// The printer is created on first use. Once a PDF file has been chosen, the format stays PDF, so
// later prints go to the same file without asking again; cancelling the file dialog prints
// nothing.
void TSDIAppForm::printWindow() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Without any printer the window goes to a PDF file the user names.
  if (printer_->outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty()) {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Print to PDF file"),
                                                      info_.stem + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file);
  }
  printWindowTo(*printer_);
  updatePrintHint();
}

// Uses the same printer object as printWindow, creating it if needed; the hint is refreshed after
// the dialog closes, whatever the answer.
void TSDIAppForm::printerSetup() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer_.get(), this);
  dialog.setWindowTitle(QStringLiteral("Printer Setup"));
  dialog.exec();
  updatePrintHint();
}

// Copies the same region that printing uses: the window below the menu bar.
void TSDIAppForm::copyWindowToClipboard() {
  const QImage image = grab(QRect(0, menuBar()->height(), width(), height() - menuBar()->height())).toImage();
  QApplication::clipboard()->setImage(image);
}

// The menu item's check mark and hint follow the flag's new state.
void TSDIAppForm::toggleStayInFront() {
  const bool on = !windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  stayInFrontAction_->setChecked(on);
  setHint(stayInFrontAction_, on ? kStayInFrontOn : kStayInFrontOff);
  show();  // changing window flags hides the window
}

void TSDIAppForm::undoFocusedEdit() {
  // Acts only on an editable line edit that has focus; output edits are read-only and are left
  // alone.
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
    if (!edit->isReadOnly()) edit->undo();
  }
}

void TSDIAppForm::showHelpBox() {
  helpBox_->show();
  helpBox_->raise();
  helpBox_->activateWindow();
}

void TSDIAppForm::showInfoBox() {
  TAboutBox box(this, info_);
  box.exec();
}

// Both factors are written back only when the dialog reports OK, so cancelling keeps the old
// values. sweep_ must be bound before this runs.
void TSDIAppForm::editSweepFactor() {
  double factor = *sweep_;
  if (!frequencySweep_) {
    if (sweepDlg_->edit(factor)) *sweep_ = factor;
    return;
  }
  double frequencyFactor = *frequencySweep_;
  if (sweepDlg_->edit(factor, frequencyFactor)) {
    *sweep_ = factor;
    *frequencySweep_ = frequencyFactor;
  }
}

// Opens a file chooser for one existing file and starts it; cancelling does nothing, and a failed
// start beeps and shows the message.
void TSDIAppForm::executeProgram() {
  QFileDialog dialog(this, QStringLiteral("Start a Program"));
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Programs here carry no ".exe"; the first filter shows every file.
  dialog.setNameFilters({QStringLiteral("Programs (*)"), QStringLiteral("All Files (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  StartProgramFile(this, dialog.selectedFiles().first());
}

}  // namespace ui
