// The two-port calculator's window, driven as a person would: type, click,
// read. Each test process has a fresh configuration folder (qt_test_main).
#include "quadnet/ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include "support/fieldfit.h"
#include "support/windowdriver.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using namespace windowdriver;

class Window : public quadnet::TSDIAppForm {
 public:
  explicit Window(const QStringList& arguments = {}) : quadnet::TSDIAppForm(arguments) {
    show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
  }
};

TEST(QuadnetWindow, Screenshots) {
  Window w;
  const char* folder = std::getenv("QUADNET_SCREENSHOTS");
  if (!folder) GTEST_SKIP() << "QUADNET_SCREENSHOTS names no folder";
  for (int page = 0; page < quadnet::kPageCount; ++page) {
    w.setCurrentPage(page);
    QApplication::processEvents();
    w.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("page%1.png").arg(page)));
  }
}

}  // namespace
