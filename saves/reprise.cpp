// The game kept between two sessions: a closed window, a closed tab, a flat battery or a crash cost
// the player at most the action they were making. After each action the game as it stands is
// written to its own file beside the five slots, in the slots' format; the next start offers it.
#include <memory>
#include <optional>

#include "core/jeu.h"
#include "saves/sauvegarde.h"

namespace vorgal {

namespace {

constexpr const char* FICHIER = "reprise.sav";

class Reprise {
 public:
  explicit Reprise(Jeu& j) : j_(j) {}

  // Once, when the first room is on screen: the companion asks whether to go on with the game kept.
  void proposer() {
    if (proposee_) return;
    proposee_ = true;
    const auto gardee = lire();
    if (!gardee) return;
    const ModuleSalle* salle = j_.module(gardee->salle);
    std::string question = j_.dialogues().texte(texte::REPRISE_QUESTION);
    constexpr std::string_view OU = "{où}";
    if (const auto k = question.find(OU); k != std::string::npos) question.replace(k, OU.size(), salle->ou);
    j_.afficher_litteral(question);
    j_.expliquer_le_doigt(j_.principale);
    j_.curseur().montrer();
    const Evenement reponse = j_.bureau().attendre_un_appui(j_.principale);
    j_.question_repondue();
    if (reponse.bouton == GAUCHE) {
      // The new game takes the file's place at the end of this action.
      j_.afficher_texte(texte::REPRISE_NON);
      return;
    }
    gardee->appliquer(j_.etat());
    gardee_ = *gardee;
    j_.zones().effacer(0);
    j_.zones().supprimer();
    j_.entrer_salle(Entree::chargement);
    j_.afficher_texte(texte::REPRISE_OUI);
    j_.afficher_score();
  }

  // The game rests between two actions: what changed since the file was written goes to it.
  void garder() {
    // Nothing is kept before the player has answered: the file still holds the game offered.
    if (!proposee_) return;
    if (j_.session().jeu_termine) {
      oublier();
      return;
    }
    oubliee_ = false;  // a game begun again after the ending
    const Sauvegarde maintenant = Sauvegarde::de(j_.etat());
    if (gardee_ == maintenant) return;  // no write, and no wear, for a press that changed nothing
    // Its own draws for the fillers: the game's must not move because a file was written.
    Hasard h(static_cast<std::uint32_t>(j_.plateforme().millisecondes()));
    if (ecrire_partie(j_.plateforme(), FICHIER, composer_sauvegarde(maintenant, h), Attente::aucune))
      gardee_ = maintenant;
  }

 private:
  std::optional<Sauvegarde> lire() {
    const auto octets = lire_partie(j_.plateforme(), FICHIER);
    if (!octets) return std::nullopt;
    const auto lu = analyser_sauvegarde(*octets);
    if (!lu || !j_.module(lu->contenu.salle)) return std::nullopt;
    return lu->contenu;
  }

  // The game is won: there is nothing to go back to.
  void oublier() {
    if (oubliee_) return;
    const auto f = fichier_de_partie(j_.plateforme(), FICHIER);
    oubliee_ = f.empty() || j_.plateforme().supprimer_fichier(f);
    gardee_.reset();
  }

  Jeu& j_;
  bool proposee_ = false;
  bool oubliee_ = false;
  std::optional<Sauvegarde> gardee_;  // what the file holds, or is on its way to hold
};

}  // namespace

void installer_reprise(Jeu& j) {
  auto r = std::make_shared<Reprise>(j);
  j.secondaires.proposer_reprise = [p = r.get()] { p->proposer(); };
  j.secondaires.apres_action = [p = r.get()] { p->garder(); };
  j.secondaires.possessions.push_back(std::move(r));
}

}  // namespace vorgal
