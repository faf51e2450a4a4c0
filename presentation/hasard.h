#pragma once
// The program's one random generator: uniform numbers in [0, 1), reseeded
// from the clock or from itself where the game asks for it.
#include <cstdint>
#include <random>

namespace vorgal {

class Hasard {
 public:
  explicit Hasard(std::uint32_t graine = 0) : gen_(graine) {}
  double r() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  // Int(r * n): 0 to n - 1 (0 when n is 0).
  int entier(int n) { return n <= 0 ? 0 : static_cast<int>(r() * n); }
  void semer(std::uint32_t graine) { gen_.seed(graine); }

 private:
  std::mt19937 gen_;
};

}  // namespace vorgal
