#include "core/aide.h"

#include <memory>
#include <string_view>

namespace vorgal {

namespace {
constexpr Pixel PARCHEMIN = rgb(222, 210, 178);  // where the shared background is missing
constexpr Pixel ENCRE = rgb(70, 34, 18);
constexpr Pixel ONGLET_FOND = rgb(210, 190, 146);
constexpr Pixel ACTIF_FOND = rgb(120, 70, 34);
constexpr Pixel ACTIF_TEXTE = rgb(254, 236, 170);

const char* const TITRES[Aide::NB_ONGLETS] = {"Le jeu", "Commandes", "Crédits"};

constexpr std::string_view SOURIS =
    "LA SOURIS\n"
    "Clic gauche : agir, fouiller, utiliser un objet.\n"
    "Dans le sac, clic droit sur une poche : je te décris son objet ; clic gauche : tu le prends en main.\n"
    "Quand je te pose une question : clic gauche pour NON, clic droit pour OUI.\n";
constexpr std::string_view DOIGT =
    "AVEC LE DOIGT\n"
    "Touche l'image pour agir. Dans le sac, touche une poche pour prendre son objet, ou garde le doigt posé "
    "dessus pour que je te le décrive.\n"
    "À une question, touche au même endroit : un petit coup pour NON, le doigt posé jusqu'à ce que le cercle se "
    "referme pour OUI.\n"
    "« Zones » montre où toucher, « Indice » te donne un coup de pouce.\n";
constexpr std::string_view COLONNE =
    "Le sac ouvre tes sept poches, la boîte à outils, tout en bas, enregistre ou charge une partie, la porte te "
    "ramène dans la pièce d'avant.\n"
    "\n";
constexpr std::string_view CLAVIER =
    "LE CLAVIER\n"
    "Tabulation ou les flèches : d'un endroit à l'autre (avec Maj : en arrière).        Entrée : agir là.\n"
    "1 à 7 : prendre l'objet d'une poche.        Échappement : le ranger.\n"
    "O : OUI, ou dans le sac, ce que contient la poche.        N : NON.\n"
    "F1 : cette aide.        H : un indice, de plus en plus précis si tu redemandes.\n"
    "Espace, touche enfoncée : montrer les endroits où cliquer.\n"
    "V : je parle ou je me tais.        + et - : le volume.        M : couper le son.\n"
    "F10 : remplir l'écran avec le jeu.        F11 ou Alt+Entrée : plein écran.";

// A touch screen reads how a finger plays where a mouse would be explained; the keys stay for a
// tablet's keyboard.
std::string page_commandes(bool tactile) {
  return std::string(tactile ? DOIGT : SOURIS) + std::string(COLONNE) + std::string(CLAVIER);
}

const char* const TEXTES[Aide::NB_ONGLETS] = {
    // Le jeu
    "Bienvenue chez Vorgal, un sorcier aussi puissant que mal luné, qui a jeté sa malédiction sur tout le pays. "
    "Ton but : le retrouver dans son manoir et le vaincre. Rien que ça !\n"
    "\n"
    "Fouille chaque pièce, du jardin jusqu'à sa chambre, et ramasse les indices. Les objets que tu trouves filent "
    "dans ton sac à sept poches : à toi de deviner où et quand t'en servir.\n"
    "\n"
    "Certains habitants du manoir ne font rien sans se faire payer. Pour gagner des pièces, va relever les défis du "
    "Temple du Savoir, dans la bibliothèque. Mes indices, eux, sont gratuits : appuie sur H ou sur le bouton "
    "Indice.\n"
    "\n"
    "Et moi ? Je suis ton compagnon. Je t'accompagne partout, je te glisse des conseils... et je ronchonne un peu, "
    "mais c'est pour ton bien !",
    // Commandes: see commandes(), which fits them to the screen
    "",
    // Crédits
    "Images : peintes par les propres scripts du jeu, en Python, avec Pillow et NumPy.\n"
    "Sons : fabriqués par un script du jeu avec SoX (licence GPL 2 ou plus récente) et quelques mots "
    "d'espeak-ng.\n"
    "Ma voix : espeak-ng (licence GPL 3 ou plus récente).\n"
    "Textes : écrits pour ce jeu par le studio.\n"
    "\n"
    "Bibliothèques : SDL2, SDL2_image, SDL2_mixer et SDL2_ttf (licence zlib).\n"
    "Polices : DejaVu (licence libre, dérivée de Bitstream Vera).\n"
    "Tests : GoogleTest et Google Benchmark (licences BSD et Apache 2.0).\n"
    "\n"
    "Merci à toutes celles et à tous ceux qui partagent leur travail librement !",
};
}  // namespace

const char* Aide::titre_onglet(int k) { return TITRES[k]; }
std::string Aide::texte_onglet(int k, bool tactile) { return k == commandes ? page_commandes(tactile) : TEXTES[k]; }

Aide::Aide(Jeu& j) : j_(j) {
  Fenetre& f = fenetre;
  titre = &f.ajouter("titre", -1, Genre::image, {45, 14, 510, 45});
  for (int k = 0; k < NB_ONGLETS; ++k) {
    Controle& o = f.ajouter("onglet", k, Genre::label, {60 + 165 * k, 66, 150, 26});
    o.texte = TITRES[k];
    o.police = {12, true};
    o.alignement = Alignement::centre;
    o.sur_clic = [this, k] {
      j_.son().clic();
      montrer_onglet(k);
    };
    onglets[static_cast<std::size_t>(k)] = &o;
  }
  texte = &f.ajouter("texte", -1, Genre::label, {34, 104, 532, 248});
  texte->couleur = ENCRE;
  texte->police = {10, false};
  // Same place and look as the board's return, so the way back is where the player expects it.
  fin = &f.ajouter("fin", -1, Genre::label, {449, 359, 129, 24});
  fin->couleur = BLEU;
  fin->police = {12, true};
  fin->texte = "Retour au jeu";
  fin->sur_clic = [this] { retour_au_jeu(); };
  // Back to the game with the companion's hint on the text line.
  indice = &f.ajouter("indice", -1, Genre::label, {34, 359, 129, 24});
  indice->couleur = BLEU;
  indice->police = {12, true};
  indice->texte = "Indice";
  indice->sur_clic = [this] {
    retour_au_jeu();
    j_.donner_indice();
  };

  f.sur_charger = [this] {
    fenetre.couleur_fond = PARCHEMIN;
    fenetre.fond = j_.image_fond;  // loaded by the main window by now
    titre->image = j_.planches().charger("aide_titre");
  };
  f.sur_activer = [this] { activer(); };

  bouton = &j.principale.ajouter("zone_pub", -1, Genre::image, {551, 238, 40, 46});
  bouton->image = j.planches().charger("aide");
  bouton->sur_clic = [this] {
    j_.son().clic();
    j_.ranger_objet();  // the object in hand goes back to the bag
    ouvrir();
  };
}

void Aide::ouvrir() {
  if (j_.bureau().active() != &j_.principale || j_.session().question_en_cours != 0 ||
      j_.session().objet_en_main != 0 || j_.inventaire->visible)
    return;
  j_.session().titre_fenetre = j_.titre();
  j_.bureau().montrer(fenetre);
}

void Aide::montrer_onglet(int k) {
  onglet_ = k;
  for (int i = 0; i < NB_ONGLETS; ++i) {
    Controle& o = *onglets[static_cast<std::size_t>(i)];
    const bool actif = i == k;
    o.fond = actif ? ACTIF_FOND : ONGLET_FOND;
    o.couleur = actif ? ACTIF_TEXTE : ENCRE;
  }
  texte->texte = texte_onglet(k, j_.plateforme().tactile());
  j_.bureau().repeindre();
}

void Aide::activer() {
  j_.curseur().enfermer(fenetre);
  j_.titre("Aide du Manoir de Vorgal");
  montrer_onglet(le_jeu);
  j_.curseur().montrer();
}

void Aide::retour_au_jeu() {
  j_.son().clic();
  j_.rendre_la_main(fenetre);
}

Aide& installer_aide(Jeu& j) {
  auto a = std::make_shared<Aide>(j);
  j.secondaires.possessions.push_back(a);
  j.secondaires.montrer_aide = [p = a.get()] { p->ouvrir(); };
  return *a;
}

}  // namespace vorgal
