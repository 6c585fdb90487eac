// Small text helpers the two-port window's files share.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <string>

namespace quadnet {

inline QString Text(const std::string& text) { return QString::fromStdString(text); }

inline int TextWidth(const QWidget* w, const QString& sample) { return w->fontMetrics().horizontalAdvance(sample) + 14; }

// The widest of the captions a label shows in either display form.
inline void ReserveWidth(QLabel* label, const QStringList& texts) {
  int width = 0;
  for (const QString& t : texts) width = std::max(width, label->fontMetrics().horizontalAdvance(t));
  label->setMinimumWidth(width + 2);
}

}  // namespace quadnet
