#include "ui/hinttiming.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace ui {

namespace {

class HintStyle : public QProxyStyle {
 public:
  int pauseMs = 200;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return pauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Qt keeps a tip up for a time that grows with its length; the frame wants a
// fixed display time, so tool tip events are answered here.
class HintFilter : public QObject {
 public:
  int showMs = 4000;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->toolTip().isEmpty()) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, showMs);
    return true;
  }
};

}  // namespace

void ApplyHintTiming(int pauseMs, int showMs) {
  static HintStyle* style = nullptr;
  static HintFilter* filter = nullptr;
  if (!style) {
    style = new HintStyle;  // owned by the application once set
    QApplication::setStyle(style);
    filter = new HintFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
  }
  style->pauseMs = pauseMs;
  filter->showMs = showMs;
}

}  // namespace ui
