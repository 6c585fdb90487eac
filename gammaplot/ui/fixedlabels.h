// Labels of a fixed size, so the designer's window never grows or shrinks
// with the text they show.
#pragma once

#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace gammaplot {

// A label as wide as the widest text it can show, so the window never
// grows or shrinks with its text.
inline void FixWidthFor(QLabel* label, const QStringList& widest) {
  int width = 0;
  for (const QString& text : widest) width = std::max(width, label->fontMetrics().horizontalAdvance(text));
  const QMargins m = label->contentsMargins();
  label->setFixedWidth(width + m.left() + m.right() + 2 * label->margin() + 2);
}

// A label for free text: a fixed box of `lines` lines, the text wrapped
// inside it.
inline void FixWrapped(QLabel* label, int width, int lines) {
  label->setWordWrap(lines > 1);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFixedSize(width, lines * label->fontMetrics().lineSpacing() + 2);
}

}  // namespace gammaplot
