// Drives a window as a person would in the window tests: find a control by
// its object name, type into it, press its spin buttons, read what it shows.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/spinbutton.h"

namespace windowdriver {

inline QLineEdit* Edit(QWidget& w, const char* name) {
  auto* edit = w.findChild<QLineEdit*>(name);
  EXPECT_NE(edit, nullptr) << name;
  return edit;
}

// Replaces the edit's text keystroke by keystroke, as typing over a selection.
inline void Type(QWidget& w, const char* name, const char* text) {
  QLineEdit* edit = Edit(w, name);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

inline QString Shown(QWidget& w, const char* name) { return Edit(w, name)->text().trimmed(); }

inline QString Caption(QWidget& w, const char* name) {
  auto* label = w.findChild<QLabel*>(name);
  EXPECT_NE(label, nullptr) << name;
  return label ? label->text() : QString();
}

inline void Spin(QWidget& w, const char* name, bool up) {
  auto* spin = w.findChild<ui::TSpinButton*>(name);
  ASSERT_NE(spin, nullptr) << name;
  QTest::mouseClick(up ? spin->upButton() : spin->downButton(), Qt::LeftButton);
}

inline void Click(QWidget& w, const char* name) {
  auto* button = w.findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

inline void Trigger(QWidget& w, const char* name) {
  auto* action = w.findChild<QAction*>(name);
  ASSERT_NE(action, nullptr) << name;
  action->trigger();
}

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers every message box that opens while it lives (also during a
// window's construction or close) and keeps their texts.
class MessageBoxes {
 public:
  MessageBoxes() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_ << box->text();
        box->accept();
      }
    });
    timer_.start();
  }
  const QStringList& texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};

}  // namespace windowdriver
