// The calculator frame bound to a program's table of inputs (engine/inputtable.h).
// The program's window derives from InputForm<State, Trigger>, places the
// rows it shows with addInput(), and recalculates for its own trigger type:
//
//   class TSDIAppForm : public ui::InputForm<State, Trigger> {
//     TSDIAppForm() : InputForm(Info(), kInputs) {
//       QWidget* page = addPage("Page caption");
//       addInput(page, "X1", {.caption = "Value X1", .unit = "Ω"});
//       bindSweepFactor(&state_.sweep, 1.05);
//       startUp();                      // reads the ini rows, then recalculate(Trigger{})
//     }
//     void recalculate(Trigger t) override {
//       const Texts texts = FormatResults(state_, core::recalculate(state_, t), t);
//       ...                             // move the texts into the fields
//     }
//   };
//
// Typing, spinning and the ini file follow from the table; the hooks
// beforeTyped() and afterChange() are for programs that ask the user
// something or echo a value into a second edit.
#pragma once

#include <QApplication>
#include <QLineEdit>

#include <string_view>
#include <vector>

#include "engine/inputtable.h"
#include "ui/sdiappform.h"

namespace ui {

template <class State, class Trigger>
class InputForm : public TSDIAppForm {
 public:
  using Table = engine::InputTable<State, Trigger>;
  using Row = engine::InputRow<State, Trigger>;

  InputForm(AppInfo info, const Table& table, QWidget* parent = nullptr)
      : TSDIAppForm(std::move(info), parent), table_(table), edits_(table.rows.size(), nullptr) {}

  const State& state() const { return state_; }

  // The program's calculation; Trigger{} stands for everything (OK,
  // Calculate, start-up).
  virtual void recalculate(Trigger trigger) = 0;
  // The frame's own commands only ever ask for everything.
  void recalculate(int) final { recalculate(Trigger{}); }

 protected:
  // The edit of the table's row `name`; with `row` < 0 below the last row.
  QLineEdit* addInput(QWidget* page, std::string_view name, const RowText& text, int row = -1) {
    const std::size_t index = *table_.find(name);
    const Row& r = table_.rows[index];
    QLineEdit* e = addRow(
        page, QString::fromUtf8(r.name.data(), static_cast<qsizetype>(r.name.size())), text,
        r.spin != engine::SpinRule::None, row, [this, index] { typed(index); },
        [this, index](bool up) { stepped(index, up); });
    edits_[index] = e;
    return e;
  }

  QLineEdit* edit(std::string_view name) const { return edits_[*table_.find(name)]; }
  QLineEdit* edit(std::size_t index) const { return edits_[index]; }
  const Table& table() const { return table_; }

  // Before typed text is stored (a program may ask the user first).
  virtual void beforeTyped(const Row& row) { (void)row; }
  // After a typed or stepped value is stored, before the recalculation.
  virtual void afterChange(const Row& row) { (void)row; }

  void readIniValues(const engine::IniFile& ini) override {
    engine::ReadIniRows(table_, state_, [&ini](std::string_view key) { return ini.Value(kIniSection, key); });
  }
  void writeIniValues(engine::IniFile& ini) override {
    engine::WriteIniRows(table_, state_, [&ini](std::string_view key, const std::string& text) {
      ini.WriteString(kIniSection, key, text);
    });
  }

  State state_;

 private:
  void typed(std::size_t index) {
    const Row& row = table_.rows[index];
    beforeTyped(row);
    const Trigger trigger = engine::StoreTypedRow(table_, state_, index, edits_[index]->text().toStdString());
    afterChange(row);
    recalculate(trigger);
  }

  void stepped(std::size_t index, bool up) {
    const Row& row = table_.rows[index];
    const auto text = engine::StepRow(table_, state_, index, up, {sweepFactor(), frequencySweepFactor()});
    if (!text) {
      QApplication::beep();  // nothing to step (a field without a value)
      return;
    }
    showText(edits_[index], *text);
    afterChange(row);
    recalculate(row.trigger);
  }

  const Table& table_;
  std::vector<QLineEdit*> edits_;
};

}  // namespace ui
