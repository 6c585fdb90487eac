#include "ui/fieldtext.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "engine/compacttext.h"

namespace ui {

namespace {

// QLineEdit keeps two pixels between its contents rectangle and the text.
constexpr int kLineEditTextMargin = 2;

bool Fits(const QLineEdit& edit, const QString& text) {
  return edit.fontMetrics().horizontalAdvance(text) < VisibleTextWidth(edit);
}

}  // namespace

int VisibleTextWidth(const QLineEdit& edit) {
  // The frame option QLineEdit paints with (QLineEdit::initStyleOption).
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.rect = edit.contentsRect();
  frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  if (edit.isReadOnly()) frame.state |= QStyle::State_ReadOnly;
  frame.features = QStyleOptionFrame::None;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
  return contents.marginsRemoved(edit.textMargins()).width() - 2 * kLineEditTextMargin;
}

QString FittingText(const QLineEdit& edit, const std::string& text) {
  const QString whole = QString::fromStdString(text);
  // Only a field of fixed width knows its final width before it is laid out.
  if (edit.minimumWidth() != edit.maximumWidth() || Fits(edit, whole)) return whole;
  const auto shown = engine::ReadShownNumber(text);
  if (!shown) return whole;
  QString shorter;
  for (int decimals = 3; decimals >= 0; --decimals) {
    shorter = QString::fromStdString(" " + engine::ScientificText(decimals, shown->value) + shown->rest);
    if (Fits(edit, shorter)) break;
  }
  return shorter;
}

}  // namespace ui
