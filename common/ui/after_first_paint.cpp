#include "common/ui/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace zel {

namespace {

// Watches the whole program for its next paint, then hands the work to the
// event loop, which runs it once the paint is done and shown.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QObject* context, std::function<void()> work) : context_(context), work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        if (context_) work_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  QPointer<QObject> context_;
  std::function<void()> work_;
  bool armed_ = false;
};

}  // namespace

void AfterFirstPaint(QObject* context, std::function<void()> work) {
  new FirstPaintWatch(context, std::move(work));
}

}  // namespace zel
