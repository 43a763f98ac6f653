// The floor of a program's start: a bare Qt window holding one Japanese
// label in the suite's font, shown at once. scripts/startup_times.py starts
// each program of the suite beside it and reports their ratio.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPointSizeF(9);
  QApplication::setFont(font);
  QLabel label(QStringLiteral("リンク機構の計算"));
  label.resize(400, 300);
  label.show();
  return app.exec();
}
