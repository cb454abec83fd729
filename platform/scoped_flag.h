#pragma once
// Raises a flag for as long as a scope runs and lowers it however the scope is left: the marks
// that keep a click or a network line, handled during one of a procedure's pauses, from starting
// the same procedure again inside it.
template <class Flag>
class ScopedFlag {
  public:
    ScopedFlag(Flag& flag, Flag raised, Flag lowered) : flag_(flag), lowered_(lowered) {
        flag_ = raised;
    }
    ~ScopedFlag() { flag_ = lowered_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    Flag& flag_;
    Flag lowered_;
};

inline ScopedFlag<bool> RaiseWhile(bool& flag) {
    return {flag, true, false};
}

// Sets `flag` to `value` for as long as a scope runs and gives it back what it held before,
// however the scope is left: a procedure run inside another's pause leaves the outer one's mark
// as that one set it.
template <class Flag>
ScopedFlag<Flag> HoldWhile(Flag& flag, Flag value) {
    return {flag, value, flag};
}

// Counts a scope in `count` for as long as it runs, however it is left.
template <class Count>
class ScopedCount {
  public:
    explicit ScopedCount(Count& count) : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

  private:
    Count& count_;
};
