// What the circuit-file and gain-window tests share: a configuration folder
// of their own for every test (so "gammaplot.ini" starts fresh even when all
// tests run in one process), a folder for circuit files, and answering the
// modal dialogs a command opens.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "support/qttempfolder.h"

namespace gammaplot::test {

class FreshConfig {
 public:
  FreshConfig() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    setenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit().constData(), 1);
  }
  ~FreshConfig() { setenv("XDG_CONFIG_HOME", old_.toLocal8Bit().constData(), 1); }
  QString iniPath() const { return home_.path() + QStringLiteral("/velmor/gammaplot.ini"); }

 private:
  testsupport::QtTempFolder home_;
  QString old_;
};

// A copy of a sample circuit file in `folder`.
inline QString CopySample(const QString& folder, const QString& name) {
  const QString target = folder + QLatin1Char('/') + name;
  QFile::remove(target);
  EXPECT_TRUE(QFile::copy(QStringLiteral(GAMMAPLOT_TEST_DATA "/") + name, target)) << name.toStdString();
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

// Answers the next modal dialog of type T while the command that opens it
// runs; answered() tells whether one came.
template <typename T>
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(T*)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
        timer_.stop();
        answered_ = true;
        answer_(dialog);
      }
    });
    timer_.start();
  }
  bool answered() const { return answered_; }

 private:
  std::function<void(T*)> answer_;
  QTimer timer_;
  bool answered_ = false;
};

}  // namespace gammaplot::test
