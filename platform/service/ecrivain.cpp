/*
 * Drains a path-keyed map of pending writes on one worker thread, so a second write to a file
 * queued before its turn replaces the first. attendre waits until the map is empty and no write is
 * under way; the destructor sets fin_ and joins.
 */
#include "platform/service/ecrivain.h"

#include "platform/service/fichiers.h"

namespace vorgal {

// fil_ is declared last, so the mutex, conditions and map already exist when the thread starts
// running travailler.
EcrivainDiffere::EcrivainDiffere() : fil_([this] { travailler(); }) {}

EcrivainDiffere::~EcrivainDiffere() {
  {
    std::lock_guard l(verrou_);
    fin_ = true;
  }
  reveil_.notify_one();
  fil_.join();
}

void EcrivainDiffere::ecrire(const std::filesystem::path& f, std::string octets) {
  {
    std::lock_guard l(verrou_);
    en_attente_[f] = std::move(octets);
  }
  reveil_.notify_one();
}

void EcrivainDiffere::attendre() {
  std::unique_lock l(verrou_);
  vide_.wait(l, [this] { return en_attente_.empty() && !en_cours_; });
}

void EcrivainDiffere::travailler() {
  std::unique_lock l(verrou_);
  for (;;) {
    reveil_.wait(l, [this] { return fin_ || !en_attente_.empty(); });
    // The queue is emptied before the writer goes: the last action reaches the disk.
    if (en_attente_.empty()) return;
    // Files go out in path order, not arrival order.
    auto suivant = en_attente_.extract(en_attente_.begin());
    en_cours_ = true;
    // The lock is released for the slow disk write so that ecrire and attendre are not held up
    // meanwhile.
    l.unlock();
    ecrire_durablement(suivant.key(), suivant.mapped());
    l.lock();
    en_cours_ = false;
    // en_cours_ was cleared first, so a waiter woken here sees both conditions of attendre true.
    if (en_attente_.empty()) vide_.notify_all();
  }
}

}  // namespace vorgal
