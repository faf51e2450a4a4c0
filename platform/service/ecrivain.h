#pragma once
// Writes the player's files on a thread of its own, so that a disk slow to flush never holds the
// game up between two presses. Each file is written whole or not at all (ecrire_durablement); a newer
// write of a file replaces one still waiting. What is queued is written before the writer goes.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace vorgal {

class EcrivainDiffere {
 public:
  EcrivainDiffere();
  ~EcrivainDiffere();
  EcrivainDiffere(const EcrivainDiffere&) = delete;
  EcrivainDiffere& operator=(const EcrivainDiffere&) = delete;

  void ecrire(const std::filesystem::path& f, std::string octets);
  // Blocks until every queued file has been written (or has failed).
  void attendre();

 private:
  void travailler();
  std::mutex verrou_;
  std::condition_variable reveil_, vide_;
  std::map<std::filesystem::path, std::string> en_attente_;
  bool en_cours_ = false, fin_ = false;
  std::thread fil_;
};

}  // namespace vorgal
