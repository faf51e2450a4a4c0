#pragma once
// The companion's voice: French text synthesised by espeak-ng on a worker thread and
// streamed onto mixer channel 1, so that the game never waits and sound effects on
// channel 0 never cut it. Neither SDL nor espeak shows through this header.
#include <cstddef>
#include <future>
#include <memory>
#include <string>

namespace vorgal {

class Voix {
 public:
  // The voice goes to the mixer, already opened by the caller, on this channel.
  static constexpr int CANAL = 1;

  // With sur_le_mixeur false nothing is played: the samples are only made (the bench).
  explicit Voix(bool sur_le_mixeur = true);
  ~Voix();
  Voix(const Voix&) = delete;
  Voix& operator=(const Voix&) = delete;

  // Cuts whatever is being said, and says this instead. Returns at once.
  void parler(const std::string& texte);
  void taire();

  // For measurements: the same as parler, with word of the first samples ready and of the
  // end of the synthesis (the number of samples made, at the mixer's rate). A request cut
  // by a newer one breaks its promises.
  struct Suivi {
    std::future<void> premiers;
    std::future<std::size_t> fin;
  };
  Suivi parler_suivi(const std::string& texte);

  struct Etat;  // in voix.cpp, with espeak's callback and the mixer's effect

 private:
  std::unique_ptr<Etat> e_;
};

}  // namespace vorgal
