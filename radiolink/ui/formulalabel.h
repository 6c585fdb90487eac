// A one-line formula whose parts in square brackets are drawn as subscripts
// ("P[1dB]" reads P with 1dB lowered and smaller).
#pragma once

#include <QString>
#include <QWidget>

namespace radiolink {

class FormulaLabel : public QWidget {
 public:
  FormulaLabel(const QString& text, QWidget* parent);

  const QString& text() const { return text_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Run {
    QString text;
    bool subscript;
  };
  QList<Run> runs() const;
  QFont subscriptFont() const;

  QString text_;
};

}  // namespace radiolink
