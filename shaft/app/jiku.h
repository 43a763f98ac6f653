// The shaft calculator's main window.
#pragma once

#include <QMainWindow>
#include <string>

#include "common/startup.h"

namespace zel {

class Jiku : public QMainWindow {
  Q_OBJECT
 public:
  explicit Jiku(CommonState& st, QWidget* parent = nullptr);

  // Runs the start of the program: the common start-up, the window, then the
  // data file named on the command line or the start-up choice. False when
  // the program must end.
  bool Form_Load(const std::string& commandLine);

  std::string BaseCaption;

 private:
  CommonState& st_;
};

}  // namespace zel
