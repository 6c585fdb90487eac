/*
 * Draws a one-line formula in a fixed-size widget. runs splits the text at square brackets into
 * normal and subscript pieces. sizeHint and paintEvent both walk those runs with the normal font
 * and an 80 % font, so the measured width matches what is drawn.
 */
#include "radiolink/ui/formulalabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace radiolink {

FormulaLabel::FormulaLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QList<FormulaLabel::Run> FormulaLabel::runs() const {
  QList<Run> out;
  QString current;
  bool inside = false;
  for (const QChar ch : text_) {
    // A '[' inside a subscript, or a ']' outside one, is kept as text, and an unclosed '[' leaves
    // the rest subscript. "P[1dB]" gives "P", then "1dB" lowered.
    if ((ch == u'[' && !inside) || (ch == u']' && inside)) {
      if (!current.isEmpty()) out.push_back({current, inside});
      current.clear();
      inside = !inside;
      continue;
    }
    current += ch;
  }
  if (!current.isEmpty()) out.push_back({current, inside});
  return out;
}

QFont FormulaLabel::subscriptFont() const {
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 0.8);
  return f;
}

QSize FormulaLabel::sizeHint() const {
  const QFontMetrics normal(font());
  const QFontMetrics small(subscriptFont());
  int width = 0;
  for (const Run& r : runs()) width += (r.subscript ? small : normal).horizontalAdvance(r.text);
  // Room below the base line for the lowered part.
  return {width + 2, normal.height() + small.descent() + 1};
}

void FormulaLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics normal(font());
  const QFontMetrics small(subscriptFont());
  const int baseLine = normal.ascent();
  int x = 0;
  for (const Run& r : runs()) {
    if (r.subscript) {
      p.setFont(subscriptFont());
      // The subscript sits a third of the small font's ascent below the normal base line.
      p.drawText(QPoint(x, baseLine + small.ascent() / 3), r.text);
      x += small.horizontalAdvance(r.text);
    } else {
      p.setFont(font());
      p.drawText(QPoint(x, baseLine), r.text);
      x += normal.horizontalAdvance(r.text);
    }
  }
}

}  // namespace radiolink
