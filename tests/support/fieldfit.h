// Whether every field of a window shows its whole text: an edit whose text is
// wider than the strip it paints it in scrolls, so the reader sees a cut
// number ("211.984E+1" for 211.984E+12); a label narrower than its text is
// clipped.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace fieldfit {

// The width QLineEdit paints its text in: the style's contents rectangle of
// its frame, less the text margins and the two-pixel margin on either side
// that QLineEdit keeps (as in QLineEdit::paintEvent).
inline int TextStripWidth(const QLineEdit& edit) {
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.rect = edit.contentsRect();
  frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  if (edit.isReadOnly()) frame.state |= QStyle::State_ReadOnly;
  frame.features = QStyleOptionFrame::None;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
  return contents.marginsRemoved(edit.textMargins()).width() - 2 * 2;
}

// "name: 'text'" for every edit (and plain one-line label) under `root`
// whose text does not fit. QLineEdit scrolls once the text and the cursor
// no longer fit, hence the one pixel.
inline std::vector<std::string> CutFields(const QWidget& root) {
  std::vector<std::string> cut;
  for (const QLineEdit* edit : root.findChildren<QLineEdit*>()) {
    if (edit->text().isEmpty()) continue;
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 1;
    if (needed > TextStripWidth(*edit)) {
      cut.push_back(edit->objectName().toStdString() + ": '" + edit->text().toStdString() + "' needs " +
                    std::to_string(needed) + " px of " + std::to_string(TextStripWidth(*edit)));
    }
  }
  for (const QLabel* label : root.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()) continue;
    if (!label->isVisibleTo(label->window())) continue;
    if (label->sizeHint().width() > label->width()) {
      cut.push_back(label->objectName().toStdString() + ": '" + label->text().toStdString() + "' needs " +
                    std::to_string(label->sizeHint().width()) + " px of " + std::to_string(label->width()));
    }
  }
  return cut;
}

// The same over every page of the window's notebook, each shown in turn so
// that the layout has placed its fields.
inline std::vector<std::string> CutFieldsOnEveryPage(QWidget& window) {
  std::vector<std::string> cut;
  auto* notebook = window.findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
  const int pages = notebook ? notebook->count() : 1;
  const int shown = notebook ? notebook->currentIndex() : 0;
  for (int page = 0; page < pages; ++page) {
    if (notebook) notebook->setCurrentIndex(page);
    QApplication::processEvents();
    const QWidget& root = notebook ? *notebook->widget(page) : window;
    for (std::string& c : CutFields(root)) cut.push_back(std::move(c));
  }
  if (notebook) notebook->setCurrentIndex(shown);
  return cut;
}

// Page by page (chosen on the tab set, as a person would), types each of
// `texts` into every input edit of the page in turn (the values accumulate,
// so extremes meet) and collects the fields of the page that were cut
// afterwards, each with what had just been typed. A question or message a
// keystroke raises is answered with its cancel button.
inline std::vector<std::string> CutFieldsUnderTyping(QWidget& window, const std::vector<const char*>& texts) {
  QTimer dismisser;
  QObject::connect(&dismisser, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  dismisser.start(5);
  std::vector<std::string> cut;
  auto* notebook = window.findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
  auto* tabs = window.findChild<QTabBar*>(QStringLiteral("TabSet1"));
  const int pages = notebook ? notebook->count() : 1;
  for (int page = 0; page < pages; ++page) {
    if (tabs && tabs->count() == pages) tabs->setCurrentIndex(page);
    if (notebook) notebook->setCurrentIndex(page);
    QWidget& root = notebook ? *notebook->widget(page) : window;
    for (const char* text : texts) {
      for (QLineEdit* input : root.findChildren<QLineEdit*>()) {
        if (!input->objectName().endsWith(QStringLiteral("Eingabe")) || input->isReadOnly()) continue;
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, QString::fromLatin1(text));
        QApplication::processEvents();
        for (std::string& c : CutFields(root))
          cut.push_back(c + " after " + text + " in " + input->objectName().toStdString());
      }
    }
  }
  return cut;
}

}  // namespace fieldfit
