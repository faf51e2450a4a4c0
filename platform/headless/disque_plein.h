#pragma once
// What the tests ask of the machine beyond the game's own platform: a disk that fills up.

namespace vorgal {

// While it lives, every file this process writes stops at a few hundred bytes, as on a full disk
// (a file size limit: root, whom permissions do not stop, is stopped by it too).
class DisquePlein {
 public:
  DisquePlein();
  ~DisquePlein();
  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;

 private:
  unsigned long long limite_avant_ = 0;
  void (*signal_avant_)(int) = nullptr;
};

}  // namespace vorgal
