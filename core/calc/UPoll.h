// Computations that can take longer than a frame (a drawing of many long terms, a series of many
// summands, a list of a million values) ask a poll now and then. The window's side lets its
// events run there and answers whether the computation is to stop; the computation then ends at
// once: a drawing keeps what it has drawn, any other computation leaves its results as they
// were.
#pragma once

#include <cstddef>
#include <functional>

// Asked by a long computation; true: stop now. An empty poll is never asked.
using TPoll = std::function<bool()>;

// Asks a poll after every so much work, so that asking costs next to nothing however small the
// units of work are: one unit is one character of a term evaluated once (or one character of a
// list read), so a long term asks at nearly every evaluation and a short one every few thousand.
class TPollMeter {
 public:
  static constexpr std::size_t WorkPerAsk = std::size_t{1} << 16;

  explicit TPollMeter(const TPoll& poll) : poll_(poll) {}

  // Counts work done; true once the poll has said stop (and from then on).
  bool Add(std::size_t work) {
    if (stopped_ || !poll_) return stopped_;
    work_ += work;
    if (work_ < WorkPerAsk) return false;
    work_ = 0;
    stopped_ = poll_();
    return stopped_;
  }
  // Asks the poll now (between two parts of a computation).
  bool Ask() {
    if (!stopped_ && poll_) {
      work_ = 0;
      stopped_ = poll_();
    }
    return stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  const TPoll& poll_;
  std::size_t work_ = 0;
  bool stopped_ = false;
};

// Thrown by TStopMeter where the poll said stop.
struct TPollStopped {};

// A TPollMeter for computations that end by an exception (deep inside a sort or an
// elimination): Add throws TPollStopped once the poll has said stop; the computation's entry
// catches it and returns as stopped.
class TStopMeter {
 public:
  explicit TStopMeter(const TPoll& poll) : meter_(poll) {}
  void Add(std::size_t work) {
    if (meter_.Add(work)) throw TPollStopped{};
  }

 private:
  TPollMeter meter_;
};
