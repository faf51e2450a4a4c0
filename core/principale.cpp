#include <fstream>

#include "core/jeu.h"

namespace vorgal {

namespace {
const char* const POCHE_VIDE =
    "Ben... tu vois bien que cette poche est vide ! T'es sûr que tout va bien ? Tu veux qu'on téléphone à ton "
    "vétérinaire ?";
const std::string VIDE;
}  // namespace

Jeu::Jeu(Plateforme& p) : p_(p), bureau_(p) {
  hasard_.semer(p_.graine());
  charger_textes();
  creer_intro();
  creer_principale();
  installer_chargement(*this);
  installer_epreuves(*this);
}

std::optional<Image> Jeu::charger(const std::string& nom) const { return charger_image(p_.dossier() / "datas1" / (nom + ".png")); }

void Jeu::titre(const std::string& t) {
  titre_ = t;
  p_.titre(t);
}

void Jeu::charger_textes() {
  textes_.assign(708, std::string());
  std::ifstream f(p_.dossier() / "textes.tsv");
  std::string ligne;
  while (std::getline(f, ligne)) {
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    int id = 0;
    try {
      id = std::stoi(ligne.substr(0, tab));
    } catch (...) {
      continue;
    }
    if (id < 1 || id > 707) continue;
    std::string t = ligne.substr(tab + 1);
    if (!t.empty() && t.back() == '\r') t.pop_back();
    textes_[static_cast<std::size_t>(id)] = t;
  }
  std::ifstream o(p_.dossier() / "objets.tsv");
  while (std::getline(o, ligne)) {
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    try {
      std::string t = ligne.substr(tab + 1);
      if (!t.empty() && t.back() == '\r') t.pop_back();
      objets_[std::stoi(ligne.substr(0, tab))] = t;
    } catch (...) {
    }
  }
}

const std::string& Jeu::texte(int n) const {
  if (n < 1 || n >= static_cast<int>(textes_.size())) return VIDE;
  return textes_[static_cast<std::size_t>(n)];
}

const std::string& Jeu::description_objet(int o) const {
  auto it = objets_.find(o);
  return it == objets_.end() ? VIDE : it->second;
}

void Jeu::afficher_texte(int n) { afficher_litteral(texte(n)); }

void Jeu::afficher_litteral(const std::string& t) {
  textes->texte = t;
  bureau_.repeindre();
}

void Jeu::couleur_textes(Pixel c) { textes->couleur = c; }

void Jeu::remarque_rien() {
  afficher_texte(27 + hasard_.entier(7));
  etat_.objet_en_main = 0;
}

void Jeu::creer_principale() {
  Fenetre& f = principale;
  zones_.push_back(&f.ajouter("zone", 0, Genre::image, {}));
  zones_[0]->sur_appui = [this](const Appui& a) { clic_zone(*zones_[0], a); };
  textes = &f.ajouter("textes", -1, Genre::label, {11, 406, 561, 41});
  textes->couleur = BLEU;
  label_score = &f.ajouter("label_score", -1, Genre::label, {19, 336, 111, 39});
  label_score->couleur = rgb(64, 64, 64);
  label_score->police = {24, true};
  label_score->sur_clic = [this] {
    couleur_textes(BLEU);
    etat_.clic_recu = 1;
    etat_.objet_en_main = 0;
  };
  sortie = &f.ajouter("sortie", -1, Genre::image, {549, 75, 43, 47});
  sortie->sur_appui = [this](const Appui& a) { appui_sortie(a); };
  disquette = &f.ajouter("disquette", -1, Genre::image, {548, 359, 34, 33});
  disquette->sur_clic = [this] { clic_disquette(); };
  sac = &f.ajouter("sac", -1, Genre::boite_image, {548, 139, 46, 50});
  sac->sur_clic = [this] {
    couleur_textes(BLEU);
    son_clic();
    etat_.clic_recu = 1;
    etat_.objet_en_main = 0;
    afficher_litteral(
        "Voyons ce qu'il y a dans ton sac... N'oublie pas :\rClic GAUCHE : Utilisation de l'objet      Clic DROIT : "
        "Informations sur l'objet");
    ouvrir_sac();
  };
  inventaire = &f.ajouter("inventaire", -1, Genre::boite_image, {541, 0, 60, 400});
  inventaire->visible = false;
  for (int i = 0; i < 7; ++i) {
    poche[i] = &f.ajouter("poche", i, Genre::boite_image, {12, 13 + 42 * i, 38, 39});
    poche[i]->parent = inventaire;
    poche[i]->sur_appui = [this, i](const Appui& a) { appui_poche(i, a); };
  }
  fermer_sac = &f.ajouter("fermer_sac", -1, Genre::boite_image, {7, 320, 49, 75});
  fermer_sac->parent = inventaire;
  fermer_sac->sur_clic = [this] {
    son_clic();
    inventaire->visible = false;
    liberer_curseur();
    afficher_litteral(
        "T'as rien trouvé d'intéressant dans le sac ? Il te faudrait dénicher les objets utiles dans ce monde. "
        "Faudrait aussi que tu te remues un peu plus intelligemment !");
  };

  f.sur_charger = [this] { initialiser_partie(); };
  f.sur_activer = [this] {
    couleur_textes(BLEU);
    hasard_.semer(static_cast<std::uint32_t>(hasard_.entier(10000)));
    montrer_curseur();
    if (etat_.retour_fenetre == 0) entrer_salle();
    etat_.retour_fenetre = 0;
  };
  f.sur_fermer = [this] {
    // A secondary window, or a question waiting for its answer, holds the mouse away from the
    // close button. A toolbox opened then would take the board's caption for the game's, or
    // clear the pending question with its own, which share question_en_cours.
    if (bureau_.active() != &principale || etat_.question_en_cours != 0) return;
    // The same toolbox as the save icon's, so the hand is emptied as that click does: a game
    // loaded from there would otherwise use an object its pockets do not hold.
    etat_.objet_en_main = 0;
    if (secondaires.montrer_chargement) secondaires.montrer_chargement();
  };
  f.sur_clic_fond = [this] {
    couleur_textes(BLEU);
    etat_.clic_recu = 1;
    son_clic();
    if (etat_.objet_en_main != 0) {
      afficher_texte(61 + hasard_.entier(5));
      son_hasard("rr");
    } else {
      afficher_texte(27 + hasard_.entier(7));
    }
    etat_.objet_en_main = 0;
  };
}

void Jeu::clic_zone(Controle& z, const Appui& a) {
  etat_.clic_recu = 1;
  couleur_textes(BLEU);
  const int s = etat_.salle;
  if (s < 1 || s > 4 || !modules()[s].clic_zone) return;
  modules()[s].clic_zone(*this, z.index, a.bouton, static_cast<float>(a.x), static_cast<float>(a.y));
}

void Jeu::appui_sortie(const Appui& a) {
  couleur_textes(BLEU);
  if (etat_.sortie_possible <= 0) {
    afficher_texte(126);
    son_hasard("f");
    return;
  }
  cacher_curseur();
  bloquer_curseur_controle(*sortie, principale);
  if (etat_.question_en_cours == 0) {
    fermer_sortie();
    afficher_litteral("Tu veux que nous retournions " + etat_.nom_salle_retour +
                      " ?\rOUI = Bouton Droit                   NON = Bouton Gauche");
    etat_.question_en_cours = 1;
    return;
  }
  liberer_curseur();
  etat_.question_en_cours = 0;
  if (a.bouton != GAUCHE) {
    etat_.salle = static_cast<std::uint8_t>(etat_.salle_retour);
    effacer_zone(0);
    supprimer_zones();
    entrer_salle();
  } else {
    afficher_litteral(
        "Moi, tu sais, je suis à tes ordres, même si parfois je les trouve un peu... comment dire... spéciaux ! Tu "
        "veux rester ici ? Hé bien, on y reste !");
    ouvrir_sortie();
  }
  montrer_curseur();
}

void Jeu::appui_poche(int i, const Appui& a) {
  son_clic();
  const int o = etat_.poches[static_cast<std::size_t>(i)];
  if (a.bouton == DROIT) {
    if (o != 0) afficher_litteral(description_objet(o));
    else afficher_litteral(POCHE_VIDE);
  } else if (a.bouton == GAUCHE) {
    if (o == 0) afficher_litteral(POCHE_VIDE);
    else prendre_objet(o);
  }
}

void Jeu::clic_disquette() {
  couleur_textes(BLEU);
  cacher_curseur();
  jouer_son("cc2");
  disquette->image = cellule_objets({181, 0, 37, 33});
  bureau_.repeindre();
  etat_.objet_en_main = 0;
  attendre(200);
  disquette->image.reset();
  bureau_.repeindre();
  attendre(200);
  if (secondaires.montrer_chargement) secondaires.montrer_chargement();
  else montrer_curseur();  // no toolbox in this build: give the cursor back
}

void Jeu::demarrer(bool avec_intro) {
  if (avec_intro) {
    bureau_.montrer(intro);
    return;
  }
  // Tests and replays start straight in the manor.
  bureau_.montrer(principale);
}

void Jeu::boucle() {
  bureau_.attendre_que([] { return false; });
}

}  // namespace vorgal
