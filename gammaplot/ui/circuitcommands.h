// The designer's circuit-file and frequency-sweep commands: save, load,
// append and search circuit files, "Last Circuit Files", the last circuit
// kept in "gammaplot.ini", the gain and return-loss window and the sweep
// drawn into the Smith chart. Owned by the main window; works on its ladder.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "circuit/circuitfile.h"
#include "gammaplot/core/sweep.h"

namespace gammaplot {

class TSDIAppForm;
class GainSweepWindow;

// What a file dialog is asked for.
struct FileRequest {
  bool save = false;
  QString title;
  QString filter;         // Qt form: "Circuit Files (*.gpc);;All Files (*)"
  QString defaultSuffix;  // "gpc"
  QString folder;         // where the dialog opens
};
// "Circuit Files|*.gpc|All Files|*.*" in Qt's filter form.
QString QtFileFilter(const QString& pairs);

// The label under the strip after a load: "Circuit loaded from " and the
// last n + 1 characters of the path.
QString LoadedLabel(const QString& path, int n);

class CircuitCommands : public QObject {
  Q_OBJECT

 public:
  // Chooses a file; empty when cancelled. The default shows QFileDialog.
  using FileChooser = std::function<QString(const FileRequest&)>;

  explicit CircuitCommands(TSDIAppForm* window);
  ~CircuitCommands() override;

  // Connects the menu items and buttons, then takes the last circuit from
  // the ini file (called once the window has read its own keys).
  void Start();
  // The circuit and the chart options into the ini file the window writes
  // when it closes.
  void PutLastCircuit(engine::IniFile& ini);
  // After every recalculation of the ladder page.
  void LadderRecalculated();

  void SaveCircuit();
  void LoadCircuit();
  void AppendCircuitFile();
  void SearchCircuits();
  // The "&Circuit" list button: asks what to do.
  void CircuitButton();
  // Loads a file as "Load Circuit" does, the label showing the last
  // shownChars + 1 characters of its path; false (and the circuit kept)
  // when the file cannot be used.
  bool OpenCircuitFile(const QString& path, int shownChars = 40);
  bool AppendFile(const QString& path);
  bool SaveTo(const QString& path);

  void ShowGainWindow();
  void SmithFrequencySweep();

  GainSweepWindow* gainWindow() const { return gain_; }
  const SweepLimits& sweepLimits() const { return limits_; }
  void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

 private:
  circuit::Circuit Current() const;
  void TakeCircuit(const circuit::Circuit& circuit);
  void ShowCircuit();
  void ShowNotes(const std::vector<std::string>& notes);
  QString Choose(const FileRequest& request);
  SweepCircuit Sweepable();

  TSDIAppForm* window_;
  GainSweepWindow* gain_ = nullptr;
  FileChooser chooser_;
  QString lastFolder_;
  SweepLimits limits_;
  double limitsFor_ = -1;  // the ladder frequency the limits were set from
  bool sweeping_ = false;
};

}  // namespace gammaplot
