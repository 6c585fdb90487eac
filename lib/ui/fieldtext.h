// Text for a one-line field that keeps one width: a number too long for it
// (a far exponent, a huge fixed-point value) is shown in the shortest
// E-notation that fits, never cut.
#pragma once

#include <QString>

#include <string>

class QLineEdit;

namespace ui {

// The width the edit paints its text in, in pixels.
int VisibleTextWidth(const QLineEdit& edit);

// `text` when the edit shows it whole; otherwise the number it begins with in
// E-notation, with as many decimals (3 at most) as fit, followed by the rest
// of the text. A text that is no number is returned as it is.
QString FittingText(const QLineEdit& edit, const std::string& text);

}  // namespace ui
