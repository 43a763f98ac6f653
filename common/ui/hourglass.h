// The hourglass pointer of the whole program while a long piece of work
// runs: set when the object is made, back to normal when it goes or when
// Reset is called (before a window that the user works in is shown).
#pragma once

namespace zel {

class Hourglass {
 public:
  Hourglass();
  ~Hourglass() { Reset(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
  void Reset();

 private:
  bool on_ = false;
};

}  // namespace zel
