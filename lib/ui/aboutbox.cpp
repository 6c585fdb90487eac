/*
 * Builds the modal information dialog: a GradientPanel with the product name in enlarged bold
 * white text over a blue gradient, the window's icon when there is one, a label for each non-empty
 * name, version and comment, and an OK button that accepts. GradientPanel's sizeHint and
 * paintEvent derive the same 1.4× bold font, so the hinted width matches the drawn text.
 */
#include "ui/aboutbox.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/sdiappform.h"

namespace ui {

GradientPanel::GradientPanel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setObjectName(QStringLiteral("GradientFill"));
  setMinimumHeight(56);
}

QSize GradientPanel::sizeHint() const {
  QFont big = font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  // Width is the text's advance plus 40 px, 20 on each side; the height is the fixed 56 px also
  // set as the minimum.
  return {QFontMetrics(big).horizontalAdvance(text_) + 40, 56};
}

void GradientPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, width(), 0);
  gradient.setColorAt(0, QColor(0, 0, 128));
  gradient.setColorAt(1, QColor(0, 160, 255));
  painter.fillRect(rect(), gradient);
  QFont big = font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  painter.setFont(big);
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

TAboutBox::TAboutBox(QWidget* parent, const AppInfo& info) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  column->addWidget(new GradientPanel(info.productName, this));
  // The icon comes from the parent's top-level window, else from the application; a null icon
  // leaves out the picture label.
  const QIcon icon = parent ? parent->window()->windowIcon() : QApplication::windowIcon();
  if (!icon.isNull()) {
    auto* picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(32, 32));
    column->addWidget(picture, 0, Qt::AlignHCenter);
  }
  for (const auto& [name, text] : {std::pair{"ProductName", info.productName},
                                   std::pair{"Version", info.version},
                                   std::pair{"Comments", info.comment}}) {
    // Empty fields get no label, so a missing version or comment leaves no blank line.
    if (text.isEmpty()) continue;
    auto* label = new QLabel(text, this);
    // Each label is named after its field, so it can be found by object name.
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    column->addWidget(label);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok, 0, Qt::AlignHCenter);
  // The dialog takes the layout's size hint and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui
