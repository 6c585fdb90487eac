// The matching-network window as its tests drive it: shown as a person sees
// it, pages chosen on the tab set, boxes ticked with the mouse.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/valuetext.h"
#include "support/windowdriver.h"
#include "tunenet/ui/mainwindow.h"

namespace tunenetwindow {

// The messages a keystroke raises on the way to the value typed are
// answered and kept.
class Window : public tunenet::TSDIAppForm {
 public:
  Window() {
    show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
  }
  windowdriver::MessageBoxes boxes;
};

inline void Choose(QWidget& w, tunenet::MatchTopology t) {
  auto* tabs = w.findChild<QTabBar*>(QStringLiteral("TabSet1"));
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(static_cast<int>(t) - 1);
  QApplication::processEvents();
}

inline double Number(QWidget& w, const char* name) {
  return engine::EngParse(windowdriver::Shown(w, name).toStdString());
}

// A check box is hit on its indicator, at its left end.
inline void Tick(QWidget& w, const char* name) {
  auto* button = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

}  // namespace tunenetwindow
