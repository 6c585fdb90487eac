// The designer's S-parameter file commands: the generator file ("Load
// S-Parameters" and "Last S-Parameter Files") and the file of an S-parameter
// block. Both read through the "Read S-Parameters" dialog, so the user sees
// the table and chooses the number format and the frequency multiplier.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include <functional>

#include "circuit/ladder.h"
#include "engine/sparfile.h"

class QCheckBox;

namespace gammaplot {

class TSDIAppForm;

// The question after reading a generator file: which reflection of the file
// is the generator ("Input Reflection S11", ticked by default, or "Output
// Reflection S22").
class TReflectionChoiceDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TReflectionChoiceDlg(QWidget* parent);
  void setChoice(bool s11, bool s22);
  bool s11() const;
  bool s22() const;

 private:
  QCheckBox* s11_ = nullptr;
  QCheckBox* s22_ = nullptr;
};

class SParameterCommands : public QObject {
  Q_OBJECT

 public:
  // Asks for a file to open: parent, caption, start name; empty when cancelled.
  using FileChooser = std::function<QString(QWidget*, const QString&, const QString&)>;

  explicit SParameterCommands(TSDIAppForm* window);

  // Binds the menu item, the list button's "&Load" entry and the recent list.
  void wire();

  // "&Load S-Parameters": open dialog, reading dialog, reflection choice.
  void loadGeneratorFile();
  // The same from a known path (the recent list): reading dialog onwards.
  // False when the file was not taken; the previous generator stays then.
  bool loadGeneratorFileFrom(const QString& path);

  // The spin buttons of an S-parameter block: choose and read its file.
  void chooseBlockFile();
  // A block name typed into field 1 is read once the user has finished it.
  void blockNameFinished();
  // Reads the file of every block of the ladder whose name changed since its
  // last reading, except the block at `typing` (its name is still being
  // typed; 0: none). A file that cannot be read beeps twice and is named on
  // the status line; it is not tried again until its name changes.
  void readPendingBlocks(int typing);

  // Tests replace the platform's open dialog.
  void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

  engine::SparFormat generatorFormat() const { return generatorFormat_; }
  double generatorMultiplier() const { return generatorMultiplier_; }

 private:
  void enableGeneratorSource(bool enabled);

  TSDIAppForm* window_;
  FileChooser chooser_;
  // How the last generator file was read; the next one starts from these.
  engine::SparFormat generatorFormat_ = engine::SparFormat::MagnitudeAngle;
  double generatorMultiplier_ = 1;
};

}  // namespace gammaplot
