/*
 * Builds a frameless splash window on the stack from the application info, centres it on the
 * primary screen and keeps events flowing until the given time has passed. The window is destroyed
 * when the function returns. The caller blocks for the whole period, while painting and other
 * events still run.
 */
#include "ui/splash.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "ui/aboutbox.h"
#include "ui/sdiappform.h"

namespace ui {

void ShowSplash(const AppInfo& info, int milliseconds) {
  QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
  splash.setObjectName(QStringLiteral("SplashForm"));
  splash.setAutoFillBackground(true);
  QPalette palette = splash.palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 232));  // colour value 15269887
  splash.setPalette(palette);
  auto* column = new QVBoxLayout(&splash);
  column->addWidget(new GradientPanel(info.productName, &splash));
  const QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) {
    auto* picture = new QLabel(&splash);
    picture->setPixmap(icon.pixmap(32, 32));
    column->addWidget(picture, 0, Qt::AlignHCenter);
  }
  // The version and the comment each get a centred label, in that order.
  for (const QString& text : {info.version, info.comment}) {
    auto* label = new QLabel(text, &splash);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
  }
  splash.adjustSize();
  if (const QScreen* screen = QApplication::primaryScreen()) {
    splash.move(screen->availableGeometry().center() - splash.rect().center());
  }
  splash.show();
  const QDeadlineTimer deadline(milliseconds);
  // Each pass handles events for at most 20 ms, and the 10 ms sleep keeps the wait from spinning
  // the CPU.
  while (!deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

}  // namespace ui
