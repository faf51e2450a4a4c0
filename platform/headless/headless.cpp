/*
 * A scripted test platform: events are queued with the virtual clock's time, waits advance that
 * clock and are recorded, and every output call is logged for the tests to check. prochain takes
 * events in queue order; blocking on an empty queue first calls a_court, then throws.
 */
#include "platform/headless/headless.h"

namespace vorgal {

Headless::Headless(std::filesystem::path dossier) : dossier_(std::move(dossier)) {}

void Headless::bouton_bas(int x, int y, int bouton) { pousser({Evenement::Type::appui, x, y, bouton}); }
void Headless::bouton_haut(int x, int y, int bouton) { pousser({Evenement::Type::relache, x, y, bouton}); }
// Both events carry the same time stamp.
void Headless::appuyer(int x, int y, int bouton) {
  bouton_bas(x, y, bouton);
  bouton_haut(x, y, bouton);
}
void Headless::bouger(int x, int y) { pousser({Evenement::Type::mouvement, x, y}); }
void Headless::taper(int touche, char caractere) {
  Evenement e{Evenement::Type::touche};
  e.touche = touche;
  e.caractere = caractere;
  pousser(e);
}
void Headless::relacher(int touche) {
  Evenement e{Evenement::Type::touche_relachee};
  e.touche = touche;
  pousser(e);
}
void Headless::demander_fermeture() { pousser({Evenement::Type::fermer}); }

void Headless::pousser(Evenement e) {
  // The stamp lets Bureau tell presses made during a pause (stamped after it began) from older
  // ones.
  e.temps = horloge_ms;
  entrees.push_back(e);
}

void Headless::attendre(int ms) {
  attentes.push_back(ms);
  // A negative wait is recorded as given, but the clock never goes back.
  horloge_ms += static_cast<std::uint64_t>(ms > 0 ? ms : 0);
  if (pendant_attente) pendant_attente(ms);
}

std::optional<Evenement> Headless::prochain(bool bloquer) {
  // a_court may queue input; if the queue is still empty, the blocking call throws
  // EntreeManquante.
  if (entrees.empty() && bloquer && a_court) a_court();
  if (entrees.empty()) {
    if (bloquer) throw EntreeManquante("the game waits for input that the script does not give");
    return std::nullopt;
  }
  Evenement e = entrees.front();
  entrees.pop_front();
  return e;
}

void Headless::presenter(const Image& cadre) {
  ++cadres;
  dernier_cadre = cadre;
  if (garder_cadres) tous_les_cadres.push_back(cadre);
}

int Headless::montrer_curseur(bool montrer) {
  compteur_curseur += montrer ? 1 : -1;
  return compteur_curseur;
}

void Headless::confiner(const std::optional<Rect>& r) {
  confinement = r;
  confinements.push_back(r);
}

void Headless::placer_curseur(int x, int y) { placements.emplace_back(x, y); }

void Headless::curseur(const Image* icone) { curseurs_icone.push_back(icone != nullptr); }

void Headless::jouer_son(const std::filesystem::path& fichier) { sons.push_back(fichier.stem().string()); }

bool Headless::changer_mode(int largeur, int hauteur) {
  modes.emplace_back(largeur, hauteur);
  // Every mode change succeeds here.
  return true;
}

}  // namespace vorgal
