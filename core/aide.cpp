/*
 * Builds the help window and wires it to the game. The constructor adds the tab labels, a text
 * area, a settings page drawn in that same area, and a return button and a hint button, plus an
 * icon on the main window that opens the help. Clicking a tab calls montrer_onglet, which
 * highlights the tab and either fills the text area or shows the settings page. Each settings
 * choice keeps a predicate that montrer_reglages checks again after every click or settings key,
 * so the highlighted button always matches the game's current setting. installer_aide ties the
 * window's lifetime to the game's.
 */
#include "core/aide.h"

#include <memory>
#include <string_view>

namespace vorgal {

namespace {
// Indexed by tab number; used both for the tab captions and for titre_onglet.
const char* const TITRES[Aide::NB_ONGLETS] = {"Le jeu", "Commandes", "Réglages", "Crédits"};

constexpr std::string_view SOURIS =
    "LA SOURIS\n"
    "Clic gauche : agir, fouiller, utiliser un objet.\n"
    "Dans le sac, clic droit sur une poche : je te décris son objet ; clic gauche : tu le prends en main.\n"
    "Quand je te pose une question : clic gauche pour NON, clic droit pour OUI.\n";
// The touch-screen version of the mouse paragraph; page_commandes picks one of the two.
constexpr std::string_view DOIGT =
    "AVEC LE DOIGT\n"
    "Touche l'image pour agir. Dans le sac, touche une poche pour prendre son objet, ou garde le doigt posé "
    "dessus pour que je te le décrive.\n"
    "À une question, touche au même endroit : un petit coup pour NON, le doigt posé jusqu'à ce que le cercle se "
    "referme pour OUI.\n"
    "« Zones » montre où toucher, « Indice » te donne un coup de pouce.\n";
// Shared by both versions, placed between the pointer paragraph and the keyboard paragraph.
constexpr std::string_view COLONNE =
    "Le sac : tes sept poches.  La boîte à outils, tout en bas : sauver, charger.\n"
    "\n";
constexpr std::string_view CLAVIER =
    "LE CLAVIER\n"
    "Tabulation ou flèches : d'un endroit à l'autre.  Entrée : agir là.\n"
    "1 à 7 : prendre un objet du sac.  Échappement : le ranger.  O : OUI.  N : NON.\n"
    "F1 : cette aide.  H : un indice.  R : je répète.  V : je parle ou je me tais.\n"
    "+ et - : le volume.  M : couper le son.  L : lire plus vite.  P : la police.\n"
    "Espace enfoncée : voir où agir.  F10 : remplir l'écran.  F11 : plein écran.";

// A touch screen reads how a finger plays where a mouse would be explained; the keys stay for a
// tablet's keyboard.
std::string page_commandes(bool tactile) {
  // Built again on each call, so switching to a touch screen changes the page the next time the
  // tab is shown: pointer paragraph, then column, then keys.
  return std::string(tactile ? DOIGT : SOURIS) + std::string(COLONNE) + std::string(CLAVIER);
}

// The controls and settings entries are empty because their content comes from page_commandes and
// from the settings page's own controls.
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
    // Commandes: see page_commandes(), which fits them to the screen
    "",
    // Réglages: the page draws its own rows.
    "",
    // Crédits
    "Images : peintes par les propres scripts du jeu, en Python, avec Pillow et NumPy.\n"
    "Sons : fabriqués par un script du jeu avec SoX (licence GPL 2 ou plus récente) et quelques mots "
    "d'espeak-ng.\n"
    "Ma voix : espeak-ng (licence GPL 3 ou plus récente).\n"
    "Textes : écrits pour ce jeu par le studio.\n"
    "\n"
    "Bibliothèques : SDL2, SDL2_image, SDL2_mixer et SDL2_ttf (licence zlib).\n"
    "Polices : DejaVu (licence libre, dérivée de Bitstream Vera) et OpenDyslexic (licence SIL OFL).\n"
    "Tests : GoogleTest et Google Benchmark (licences BSD et Apache 2.0).\n"
    "\n"
    "Merci à toutes celles et à tous ceux qui partagent leur travail librement !",
};
}  // namespace

// k must be a valid tab index, because the array is indexed directly.
const char* Aide::titre_onglet(int k) { return TITRES[k]; }
// Only the controls tab depends on tactile; every other tab reads its fixed text.
std::string Aide::texte_onglet(int k, bool tactile) { return k == commandes ? page_commandes(tactile) : TEXTES[k]; }

Aide::Aide(Jeu& j) : j_(j) {
  Fenetre& f = fenetre;
  titre = &f.ajouter("titre", -1, Genre::image, {45, 14, 510, 45});
  for (int k = 0; k < NB_ONGLETS; ++k) {
    // Tabs are 120 wide and start 128 apart, so tab k sits at x = 48 + 128k; for example, tab 2
    // starts at 304.
    Controle& o = f.ajouter("onglet", k, Genre::label, {48 + 128 * k, 66, 120, 26});
    o.texte = TITRES[k];
    o.police = {12, true};
    o.alignement = Alignement::centre;
    // k is captured by value, so each tab's click opens its own page.
    o.sur_clic = [this, k] {
      j_.son().clic();
      montrer_onglet(k);
    };
    onglets[static_cast<std::size_t>(k)] = &o;
  }
  texte = &f.ajouter("texte", -1, Genre::label, {34, 104, 532, 248});
  texte->couleur = ENCRE;
  texte->police = {10, false};
  // Must run after texte is created, because the settings page copies texte's rectangle.
  creer_reglages();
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

  // Images and the background are set when the window loads, not when it is built.
  f.sur_charger = [this] {
    fenetre.couleur_fond = PARCHEMIN;
    fenetre.fond = j_.image_fond;  // loaded by the main window by now
    titre->image = j_.planches().charger("aide_titre");
  };
  f.sur_activer = [this] { activer(); };
  f.sur_touche = [this](const Evenement& e) { touche(e); };

  // This control belongs to the main window, so it stays clickable while the help is closed.
  bouton = &j.principale.ajouter("zone_pub", -1, Genre::image, {551, 238, 40, 46});
  bouton->image = j.planches().charger("aide");
  bouton->sur_clic = [this] {
    j_.son().clic();
    // Putting the object away first matters, because ouvrir refuses to open while an object is in
    // hand.
    j_.ranger_objet();  // the object in hand goes back to the bag
    ouvrir();
  };
}

void Aide::ouvrir() {
  // The help opens only over the main window, with no question pending, no object in hand and the
  // bag closed; otherwise the click does nothing.
  if (j_.bureau().active() != &j_.principale || j_.session().question_en_cours != 0 ||
      j_.session().objet_en_main != 0 || j_.inventaire->visible)
    return;
  // Stores the current window title in the session before activer replaces it with the help's
  // title.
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
  // The text area and the settings page share one rectangle, so exactly one of them is visible.
  texte->visible = k != reglages;
  page_reglages->visible = k == reglages;
  // Also repaints the window, so a tab change shows at once.
  montrer_reglages();
}

namespace {
// The settings page's rows: where each starts, how far apart, and where its choices begin.
constexpr int LIGNE_Y = 8, LIGNE_PAS = 40, CHOIX_X = 150, CHOIX_H = 26;
}  // namespace

// Each choice gets the next index in order of creation, 0, 1, 2 and so on. A click plays the
// sound, runs the action, then redraws every choice's highlight.
Controle& Aide::ajouter_choix(const std::string& nom, Rect r, std::function<void()> agir,
                              std::function<bool()> choisi) {
  Controle& c = fenetre.ajouter(nom, static_cast<int>(choix.size()), Genre::label, r);
  c.parent = page_reglages;
  c.police = {10, true};
  c.alignement = Alignement::centre;
  c.sur_clic = [this, agir = std::move(agir)] {
    j_.son().clic();
    agir();
    montrer_reglages();
  };
  choix.push_back({&c, std::move(choisi)});
  return c;
}

void Aide::creer_reglages() {
  // Hidden and inactive until the settings tab is chosen; every row and choice below has it as its
  // parent.
  page_reglages = &fenetre.ajouter("page_reglages", -1, Genre::label, texte->r);
  page_reglages->visible = page_reglages->actif = false;
  // Adds the row's caption and returns the row's top y. For rank 2 that is 8 + 40×2 = 88, with the
  // caption 4 lower at 92.
  auto ligne = [this](int rang, const char* nom) {
    Controle& l = fenetre.ajouter("reglage", rang, Genre::label, {0, LIGNE_Y + LIGNE_PAS * rang + 4, CHOIX_X - 10, 24});
    l.parent = page_reglages;
    l.texte = nom;
    l.couleur = ENCRE;
    l.police = {12, true};
    return LIGNE_Y + LIGNE_PAS * rang;
  };
  // A choice among several: each a button, the one in force drawn as the chosen tab.
  auto options = [&](int y, std::initializer_list<std::pair<const char*, int>> liste, int largeur,
                     std::function<void(int)> agir, std::function<int()> valeur) {
    int x = CHOIX_X;
    for (const auto& option : liste) {
      const int v = option.second;
      ajouter_choix(
          "choix", {x, y, largeur, CHOIX_H}, [agir, v] { agir(v); }, [valeur, v] { return valeur() == v; })
          .texte = option.first;
      x += largeur + 8;
    }
  };
  const int voix = ligne(0, "Ma voix");
  options(
      voix, {{"Je parle", 1}, {"Je me tais", 0}}, 120,
      [this](int v) {
        // Toggles only when the chosen value differs from the current one, so clicking the button
        // already chosen changes nothing.
        if ((v != 0) != j_.reglages().voix) j_.basculer_voix();
      },
      [this] { return j_.reglages().voix ? 1 : 0; });

  const int son = ligne(1, "Le volume");
  // Its predicate is always false, so the step buttons are never drawn as chosen.
  ajouter_choix(
      "choix", {CHOIX_X, son, 40, CHOIX_H}, [this] { j_.changer_volume(-Reglages::PAS_VOLUME); }, [] { return false; })
      .texte = "-";
  // Sits between the step buttons: "-" covers 150–190, this label 198–308, "+" 316–356, and "Son
  // coupé" starts at 364.
  volume = &fenetre.ajouter("volume", -1, Genre::label, {CHOIX_X + 48, son + 4, 110, 24});
  volume->parent = page_reglages;
  volume->couleur = ENCRE;
  volume->police = {12, true};
  volume->alignement = Alignement::centre;
  ajouter_choix(
      "choix", {CHOIX_X + 166, son, 40, CHOIX_H}, [this] { j_.changer_volume(Reglages::PAS_VOLUME); },
      [] { return false; })
      .texte = "+";
  ajouter_choix(
      "choix", {CHOIX_X + 214, son, 120, CHOIX_H}, [this] { j_.basculer_muet(); },
      [this] { return j_.reglages().muet; })
      .texte = "Son coupé";

  using L = Reglages::Lecture;
  const int lecture = ligne(2, "La lecture");
  options(
      lecture,
      {{"Lettre à lettre", static_cast<int>(L::lente)},
       {"Rapide", static_cast<int>(L::rapide)},
       {"D'un coup", static_cast<int>(L::immediate)}},
      120, [this](int v) { j_.changer_lecture(static_cast<L>(v)); },
      [this] { return static_cast<int>(j_.reglages().lecture); });

  const int police = ligne(3, "Les lettres");
  options(
      police,
      {{"Habituelles", static_cast<int>(Famille::ordinaire)}, {"OpenDyslexic", static_cast<int>(Famille::dyslexie)}},
      170, [this](int v) { j_.changer_police(static_cast<Famille>(v)); },
      [this] { return static_cast<int>(j_.reglages().police); });

  const int ecran = ligne(4, "Plein écran");
  options(
      ecran, {{"Oui", 1}, {"Non", 0}}, 120,
      [this](int v) {
        // Same toggle-on-difference rule as the voice row.
        if ((v != 0) != j_.plateforme().plein_ecran()) j_.basculer_plein_ecran();
      },
      [this] { return j_.plateforme().plein_ecran() ? 1 : 0; });

  // Below the five setting rows, at 8 + 40×5 + 4 = 212.
  Controle& touches = fenetre.ajouter("touches_reglages", -1, Genre::label, {0, LIGNE_Y + LIGNE_PAS * 5 + 4, 532, 40});
  touches.parent = page_reglages;
  touches.couleur = ENCRE;
  touches.police = {10, false};
  touches.texte =
      "Au clavier, c'est encore plus rapide : V pour ma voix, + et - pour le volume, M pour couper le son, L pour "
      "la lecture, P pour les lettres et F11 pour le plein écran.";
}

void Aide::montrer_reglages() {
  for (const Choix& c : choix) {
    // Each button's predicate is asked afresh, so a change made from the keyboard shows as well.
    const bool actif = c.choisi();
    c.bouton->fond = actif ? ACTIF_FOND : ONGLET_FOND;
    c.bouton->couleur = actif ? ACTIF_TEXTE : ENCRE;
  }
  // Shows the volume followed by a percent sign, for example "70 %".
  volume->texte = std::to_string(j_.reglages().volume) + " %";
  j_.bureau().repeindre();
}

void Aide::touche(const Evenement& e) {
  // Held keys are ignored, so a toggle key fires once per press.
  if (e.repetition) return;
  // The game applies the settings key; the page is refreshed only when the key was one of its
  // settings.
  if (j_.touche_reglage(e.touche)) montrer_reglages();
}

void Aide::activer() {
  j_.curseur().enfermer(fenetre);
  j_.titre("Aide du Manoir de Vorgal");
  // The help always opens on the first tab.
  montrer_onglet(le_jeu);
  j_.curseur().montrer();
}

void Aide::retour_au_jeu() {
  j_.son().clic();
  // Gives control back from this window to the game.
  j_.rendre_la_main(fenetre);
}

Aide& installer_aide(Jeu& j) {
  // The shared pointer kept in possessions holds the window alive as long as the game.
  // montrer_aide captures only a raw pointer to it, which stays valid for that same lifetime.
  auto a = std::make_shared<Aide>(j);
  j.secondaires.possessions.push_back(a);
  j.secondaires.montrer_aide = [p = a.get()] { p->ouvrir(); };
  return *a;
}

}  // namespace vorgal
