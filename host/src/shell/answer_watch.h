// Tells a started page that has stopped answering: a page whose process
// hangs (stopped, stuck in a driver, swapped out for good) shows a frozen
// desktop, or none, and the engine reports nothing of it.
//
// On every tick one question is put to the page unless one is still open;
// the page has stopped once a question has stayed open for `bound_ticks`
// ticks. Counting ticks rather than reading a clock keeps a host that was
// itself held up (a suspended machine, a loaded one) from blaming the page
// for its own delay. A page waiting on a person (a dialog it asked for) is
// not hung either: while it waits, nothing is counted.
#pragma once

#include <cstdint>

namespace vantorell::shell {

class AnswerWatch {
 public:
  enum class Step { ask, wait, stopped };

  explicit AnswerWatch(unsigned bound_ticks) : bound_(bound_ticks) {}

  // What to do at this tick: ask (the question `question()`), wait for the
  // open one, or give the page up. `held`: the page waits on a person now;
  // the question open meanwhile has the whole bound again once they are done.
  Step tick(bool held = false) {
    if (held) {
      waited_ = 0;
      return Step::wait;
    }
    if (!open_) {
      open_ = true;
      waited_ = 0;
      ++question_;
      return Step::ask;
    }
    return ++waited_ >= bound_ ? Step::stopped : Step::wait;
  }

  // The page answered question `question`; an answer to an earlier one counts for nothing.
  void answered(std::uint64_t question) {
    if (open_ && question == question_) open_ = false;
  }

  std::uint64_t question() const { return question_; }

 private:
  unsigned bound_;
  bool open_ = false;
  unsigned waited_ = 0;
  std::uint64_t question_ = 0;
};

}  // namespace vantorell::shell
