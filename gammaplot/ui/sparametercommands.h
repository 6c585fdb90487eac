// The designer's S-parameter file commands: the generator file ("Load
// S-Parameters" and "Last S-Parameter Files") and the file of an S-parameter
// block. Both read through the "Read S-Parameters" dialog, so the user sees
// the table and chooses the number format and the frequency multiplier. A
// command class as designermenus.h describes.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include <string>

#include "circuit/ladder.h"
#include "engine/sparfile.h"

class QCheckBox;

namespace gammaplot {

class DesignerDocument;
class DesignerMenus;
class DesignerServices;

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
  SParameterCommands(DesignerDocument& document, DesignerServices& services, QObject* parent);

  // Binds the menu item and the list button's "&Load" entry.
  void attach(DesignerMenus& menus);

  // "&Load S-Parameters": open dialog, reading dialog, reflection choice.
  void loadGeneratorFile();
  // The same from a known path (the recent list): reading dialog onwards.
  // False when the file was not taken (a failure shown, or a dialog
  // cancelled); the previous generator stays then.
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

  engine::SparFormat generatorFormat() const { return generatorFormat_; }
  double generatorMultiplier() const { return generatorMultiplier_; }

 private:
  QString Choose(const std::string& start);

  DesignerDocument& document_;
  DesignerServices& services_;
  // How the last generator file was read; the next one starts from these.
  engine::SparFormat generatorFormat_ = engine::SparFormat::MagnitudeAngle;
  double generatorMultiplier_ = 1;
};

}  // namespace gammaplot
