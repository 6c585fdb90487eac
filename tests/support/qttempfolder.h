// The temporary folder of tempfolder.h with the QString paths the window
// tests hand to Qt.
#pragma once

#include <QString>

#include <filesystem>

#include "tempfolder.h"

namespace testsupport {

class QtTempFolder : public TempFolder {
 public:
  using TempFolder::TempFolder;

  bool isValid() const { return std::filesystem::is_directory(Dir()); }
  QString path() const { return QString::fromStdString(Path()); }
  QString filePath(const QString& name) const { return QString::fromStdString(Path(name.toStdString())); }
};

}  // namespace testsupport
